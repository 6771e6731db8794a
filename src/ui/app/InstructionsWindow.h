// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class QTextBrowser;

namespace carvolin {

// Webber: the user's guide in a window of its own beside the frame. It
// takes the free part of the screen beside the frame, does not block the
// frame, and is destroyed by its close box; the frame opens a fresh one at
// the next "Instructions".
class InstructionsWindow final : public QWidget {
    Q_OBJECT
public:
    // Opens a link that leads out of the guide (a web page, an e-mail
    // address) in the desktop's own program for it.
    using LinkOpener = std::function<void(const QUrl&)>;

    // Where the guide is looked for, in order: beside the program, then in
    // the data folder of an installed program (share/carvolin beside bin).
    static QStringList GuidePlaces(const QString& programFolder);
    // The same for the guide in a language ("de"): its own file in both
    // places first, then the English guide's places.
    static QStringList GuidePlaces(const QString& programFolder, const QString& language);

    // Replaces the opener for links that leave the guide and returns the
    // one it replaces. The program starts with the desktop's opener.
    static LinkOpener SetLinkOpener(LinkOpener opener);

    // Shows the first readable guide of guidePlaces, or a short page saying
    // where it was looked for.
    explicit InstructionsWindow(const QStringList& guidePlaces, QWidget* parent = nullptr);

    // Where the window goes beside a frame: the whole height of the screen's
    // available area, in the wider strip left or right of the frame, next to
    // the frame and no wider than a comfortable column of text. Where neither
    // strip is wide enough to read in, that column stands at the right edge
    // of the available area, over part of the frame, never over all of it.
    static QRect PlaceBeside(const QRect& frame, const QRect& available);
    // Where the frame goes first so that the guide finds a strip wide
    // enough beside it: where it is when it has one, else at the near edge
    // of the available area when the area holds both side by side, else
    // where it is.
    static QRect MakeRoomBeside(const QRect& frame, const QRect& available);
    static constexpr int NarrowestBeside = 480; // pixels
    static constexpr int WidestReadable = 720;  // pixels

    QTextBrowser* Viewer() const { return m_viewer; }
    // The guide shown; empty when none was found.
    const QString& GuidePath() const { return m_guidePath; }

    // What a click on a link does: places inside the guide are shown here,
    // everything else goes to the link opener.
    void FollowLink(const QUrl& link);

private:
    void LoadGuide(const QStringList& guidePlaces);

    QTextBrowser* m_viewer = nullptr;
    QString m_guidePath;
};

} // namespace carvolin
