// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstructionsWindow.h"

#include "app/BringToFront.h"

#include "app/Page.h"
#include "app/ProgramLook.h"
#include "app/Twips.h"
#include "common/Language.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

#include <utility>

#ifndef CARVOLIN_DATA_FROM_BIN
#define CARVOLIN_DATA_FROM_BIN "../share/carvolin"
#endif

namespace carvolin {

namespace {

const QString GuideFileName = QStringLiteral("instructions.htm");

// The viewer's margin inside the window, in twips.
constexpr int ViewerInset = 300;

InstructionsWindow::LinkOpener& CurrentLinkOpener()
{
    static InstructionsWindow::LinkOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

// A link stays in the viewer when it leads to a place in a local page;
// web pages, mail addresses and local files of other kinds go to the
// desktop.
bool StaysInViewer(const QUrl& resolved)
{
    if (!resolved.isLocalFile())
        return false;
    const QString suffix = QFileInfo(resolved.toLocalFile()).suffix().toLower();
    return suffix == u"htm" || suffix == u"html";
}

QString MissingGuidePage(const QStringList& guidePlaces)
{
    QString places;
    for (const QString& place : guidePlaces)
        places += QStringLiteral("<li>%1</li>").arg(QDir::toNativeSeparators(place).toHtmlEscaped());
    return QCoreApplication::translate("InstructionsWindow",
                                       "<html><body>"
                                       "<h2>Instructions</h2>"
                                       "<p>The guide file, %1, was not found.</p>"
                                       "<p>Carvolin looked for it in:</p><ul>%2</ul>"
                                       "<p>Put %1 into one of these places, or install Carvolin again, "
                                       "and choose Instructions once more.</p>"
                                       "</body></html>")
        .arg(GuideFileName, places);
}

} // namespace

QStringList InstructionsWindow::GuidePlaces(const QString& programFolder)
{
    const QDir program(programFolder);
    const QString installed =
        QDir::cleanPath(program.filePath(QStringLiteral(CARVOLIN_DATA_FROM_BIN) + u'/' + GuideFileName));
    return {QDir::cleanPath(program.filePath(GuideFileName)), installed};
}

QStringList InstructionsWindow::GuidePlaces(const QString& programFolder, const QString& language)
{
    const QString name = GuideFileOf(language);
    if (name == GuideFileName)
        return GuidePlaces(programFolder);
    const QDir program(programFolder);
    return QStringList{
               QDir::cleanPath(program.filePath(name)),
               QDir::cleanPath(program.filePath(QStringLiteral(CARVOLIN_DATA_FROM_BIN) + u'/' + name))} +
           GuidePlaces(programFolder);
}

InstructionsWindow::LinkOpener InstructionsWindow::SetLinkOpener(LinkOpener opener)
{
    return std::exchange(CurrentLinkOpener(), std::move(opener));
}

InstructionsWindow::InstructionsWindow(const QStringList& guidePlaces, QWidget* parent) : QWidget(parent)
{
    InstallAccessibleRoles();
    MarkOwnWindow(this);
    setObjectName(QStringLiteral("Webber"));
    setWindowTitle(tr("Instructions"));
    setAccessibleName(tr("Instructions"));
    setWindowIcon(ProgramIcon());
    // A window of its own, not a dialog: the frame stays usable beside it,
    // and the close box ends it for good.
    setWindowFlag(Qt::Window);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);

    m_viewer = new QTextBrowser(this);
    m_viewer->setObjectName(QStringLiteral("WebBrowser1"));
    m_viewer->setAccessibleName(tr("Instructions"));
    // Every link comes to FollowLink, so nothing from outside the guide is
    // ever loaded into the viewer.
    m_viewer->setOpenExternalLinks(false);
    m_viewer->setOpenLinks(false);
    connect(m_viewer, &QTextBrowser::anchorClicked, this, &InstructionsWindow::FollowLink);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixelsX(ViewerInset), TwipsToPixelsY(ViewerInset),
                               TwipsToPixelsX(ViewerInset), TwipsToPixelsY(ViewerInset));
    layout->addWidget(m_viewer);

    // Without a frame to stand beside, the window is a column of text at
    // the right of the screen; the viewer keeps its inset when the user
    // resizes it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect place = PlaceBeside(QRect(), screen->availableGeometry());
        move(place.topLeft());
        resize(place.size());
    }
    // closed from the keyboard as a document window is
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    LoadGuide(guidePlaces);
}

QRect InstructionsWindow::PlaceBeside(const QRect& frame, const QRect& available)
{
    const int leftRoom = frame.left() - available.left();
    const int rightRoom = available.right() - frame.right();
    if (std::max(leftRoom, rightRoom) < NarrowestBeside) {
        const int width = std::min(available.width(), WidestReadable);
        return QRect(available.right() + 1 - width, available.top(), width, available.height());
    }
    if (rightRoom >= leftRoom)
        return QRect(frame.right() + 1, available.top(), std::min(rightRoom, WidestReadable),
                     available.height());
    const int width = std::min(leftRoom, WidestReadable);
    return QRect(frame.left() - width, available.top(), width, available.height());
}

QRect InstructionsWindow::MakeRoomBeside(const QRect& frame, const QRect& available)
{
    const int leftRoom = frame.left() - available.left();
    const int rightRoom = available.right() - frame.right();
    if (std::max(leftRoom, rightRoom) >= NarrowestBeside ||
        available.width() < frame.width() + NarrowestBeside)
        return frame;
    // to the side it is nearer, so it moves the least
    QRect moved = frame;
    if (leftRoom <= rightRoom)
        moved.moveLeft(available.left());
    else
        moved.moveRight(available.right());
    return moved;
}

void InstructionsWindow::LoadGuide(const QStringList& guidePlaces)
{
    for (const QString& place : guidePlaces) {
        const QFileInfo file(place);
        if (file.isFile() && file.isReadable()) {
            m_guidePath = file.absoluteFilePath();
            m_viewer->setSource(QUrl::fromLocalFile(m_guidePath));
            return;
        }
    }
    m_viewer->setHtml(MissingGuidePage(guidePlaces));
}

void InstructionsWindow::FollowLink(const QUrl& link)
{
    // "#section" is a place in the page shown; a bare "#" is its top.
    if (link.isRelative() && link.path().isEmpty() && !link.hasQuery()) {
        if (link.fragment().isEmpty())
            m_viewer->verticalScrollBar()->setValue(0);
        else
            m_viewer->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl here = m_viewer->source();
    const QUrl target = here.isEmpty() ? link : here.resolved(link);
    if (StaysInViewer(target))
        m_viewer->setSource(target);
    else
        CurrentLinkOpener()(target);
}

} // namespace carvolin
