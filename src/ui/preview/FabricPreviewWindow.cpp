// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabricPreviewWindow.h"

#include "app/Page.h"
#include "app/PageHost.h"
#include "app/ProgramLook.h"
#include "common/Dialogs.h"
#include "common/NumberEntry.h"
#include "draft/DraftDesign.h"
#include "draft/Drawdown.h"
#include "file/FileFolders.h"
#include "preview/ClothCanvas.h"
#include "preview/YarnColours.h"
#include "session/AppState.h"
#include "yarndb/SwatchStore.h"
#include "yarndb/YarnDatabase.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace carvolin {

namespace {

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(caption).remove(u'&').remove(QStringLiteral("…")));
    b->setToolTip(tip);
    return b;
}

QIcon SwatchIcon(const QColor& colour, bool guessed)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(colour);
    QPainter p(&pixmap);
    p.setPen(guessed ? QPen(Qt::darkGray, 1, Qt::DashLine) : QPen(Qt::black));
    p.drawRect(0, 0, 23, 15);
    return QIcon(pixmap);
}

} // namespace

std::optional<QSize> ParsePictureSize(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,6})\\s*(?:[xX×*,]\\s*(\\d{1,6}))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).isEmpty() ? w : m.captured(2).toInt();
    if (w < 16 || h < 16 || w > 10000 || h > 10000)
        return std::nullopt;
    return QSize(w, h);
}

FabricPreviewWindow::FabricPreviewWindow(PageHost& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    InstallAccessibleRoles();
    MarkOwnWindow(this);
    setObjectName(QStringLiteral("FabricPreview"));
    setWindowTitle(tr("Fabric Preview"));
    setAccessibleName(tr("Fabric Preview"));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    auto* weaveLabel = new QLabel(tr("&Weave:"), this);
    m_weave = new QComboBox(this);
    m_weave->setObjectName(QStringLiteral("WeaveChoice"));
    m_weave->setAccessibleName(tr("Weave"));
    for (Weave w : AllWeaves())
        m_weave->addItem(WeaveCaption(w), static_cast<int>(w));
    m_weave->setCurrentIndex(static_cast<int>(m_frame.ClothWeave()));
    weaveLabel->setBuddy(m_weave);

    QPushButton* fit = Button(this, QStringLiteral("FitWidth"), tr("&Fit Width"),
                              tr("The whole width of the warp in the window"));
    QPushButton* actual = Button(this, QStringLiteral("ActualSize"), tr("&Actual Size"),
                                 tr("An inch of cloth an inch on this screen"));
    QPushButton* zoomIn = Button(this, QStringLiteral("ZoomIn"), tr("Zoom &In"), tr("Closer (Ctrl++)"));
    QPushButton* zoomOut =
        Button(this, QStringLiteral("ZoomOut"), tr("Zoom &Out"), tr("Further away (Ctrl+-)"));
    auto* unitsLabel = new QLabel(tr("&Ruler:"), this);
    m_units = new QComboBox(this);
    m_units->setObjectName(QStringLiteral("RulerUnits"));
    m_units->setAccessibleName(tr("Ruler"));
    m_units->addItems({tr("Inches"), tr("Centimetres")});
    unitsLabel->setBuddy(m_units);
    // a draft is drawn in the yarns chosen for it, as the legend lists them,
    // or in the colours it came with
    auto* coloursLabel = new QLabel(tr("&Colours:"), this);
    m_draftColours = new QComboBox(this);
    m_draftColours->setObjectName(QStringLiteral("DraftColours"));
    m_draftColours->setAccessibleName(tr("Colours"));
    m_draftColours->addItems({tr("Of The Yarns Chosen"), tr("Of The Draft")});
    coloursLabel->setBuddy(m_draftColours);
    QPushButton* save = Button(this, QStringLiteral("SavePicture"), tr("&Save Picture…"),
                               tr("Write the cloth to a PNG picture"));
    QPushButton* editDraft = Button(this, QStringLiteral("EditDraft"), tr("&Draft Editor"),
                                    tr("Draw and change the draft the cloth is woven from"));
    connect(editDraft, &QPushButton::clicked, this, [this] { m_frame.ShowDraftEditor(); });

    auto* tools = new QHBoxLayout;
    tools->addWidget(weaveLabel);
    tools->addWidget(m_weave);
    tools->addSpacing(12);
    for (QPushButton* b : {fit, actual, zoomIn, zoomOut})
        tools->addWidget(b);
    tools->addSpacing(12);
    tools->addWidget(unitsLabel);
    tools->addWidget(m_units);
    tools->addSpacing(12);
    tools->addWidget(coloursLabel);
    tools->addWidget(m_draftColours);
    tools->addStretch(1);
    tools->addWidget(editDraft);
    tools->addWidget(save);

    m_canvas = new ClothCanvas(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("EmptyMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setFocusPolicy(Qt::StrongFocus); // read out when reached by Tab
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(m_canvas);
    m_stack->addWidget(m_message);

    auto* legendLabel = new QLabel(tr("&Yarns:"), this);
    m_legend = new QListWidget(this);
    m_legend->setObjectName(QStringLiteral("Legend"));
    m_legend->setAccessibleName(tr("Yarns"));
    m_legend->setIconSize(QSize(24, 16));
    m_legend->setMinimumWidth(300);
    m_legend->setWordWrap(true);
    legendLabel->setBuddy(m_legend);
    m_zoomText = new QLabel(this);
    m_zoomText->setObjectName(QStringLiteral("ZoomText"));
    m_zoomText->setWordWrap(true);
    auto* side = new QVBoxLayout;
    side->addWidget(legendLabel);
    side->addWidget(m_legend, 1);
    side->addWidget(m_zoomText);

    auto* body = new QHBoxLayout;
    body->addWidget(m_stack, 3);
    body->addLayout(side, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(body, 1);

    m_redraw = new QTimer(this);
    m_redraw->setSingleShot(true);
    m_redraw->setInterval(0);
    connect(m_redraw, &QTimer::timeout, this, &FabricPreviewWindow::Redraw);
    // several changes in a row (a file read redraws both grids) make one redraw
    connect(&m_frame.State().Changes, &DesignNotifier::DesignChanged, m_redraw, qOverload<>(&QTimer::start));

    connect(m_weave, &QComboBox::currentIndexChanged, this, [this] {
        m_frame.SetClothWeave(ChosenWeave());
        m_canvas->SetWeave(ChosenWeave());
    });
    connect(m_units, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_canvas->SetUnits(i == 1 ? ClothCanvas::Units::Centimetres : ClothCanvas::Units::Inches);
    });
    // the ruler starts in the units the pages show
    if (m_frame.State().Units == UnitSystem::Metric)
        m_units->setCurrentIndex(1);
    connect(m_draftColours, &QComboBox::currentIndexChanged, this, &FabricPreviewWindow::Redraw);
    connect(fit, &QPushButton::clicked, m_canvas, &ClothCanvas::FitWidth);
    connect(actual, &QPushButton::clicked, this, &FabricPreviewWindow::ShowActualSize);
    connect(zoomIn, &QPushButton::clicked, this, [this] { Zoom(1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { Zoom(1 / 1.25); });
    connect(save, &QPushButton::clicked, this, &FabricPreviewWindow::SavePicture);
    connect(m_canvas, &ClothCanvas::ZoomChanged, this, &FabricPreviewWindow::ShowZoom);
    for (const QKeySequence& key :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { Zoom(1.25); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
            [this] { Zoom(1 / 1.25); });

    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);

    resize(960, 640);
    Redraw();
}

Weave FabricPreviewWindow::ChosenWeave() const
{
    return static_cast<Weave>(m_weave->currentData().toInt());
}

void FabricPreviewWindow::Redraw()
{
    const FabricDesign& design = m_frame.State().Design;
    std::map<int64_t, QColor> swatches;
    if (!m_frame.State().DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
        // without the swatches the colours are guessed from their names
        ReadSwatches(db, &swatches, nullptr);
    }
    const ClothThreads threads(design);
    const ClothPalette palette = ClothPaletteOf(design, YarnColours(std::move(swatches)));

    // a design with a draft draws the draft, yarns or not; the weaves are for the others
    const std::shared_ptr<const Draft>& draft = m_frame.State().WovenDraft;
    const QString empty = draft ? QString() : EmptyClothMessage(threads);
    m_message->setText(empty);
    m_stack->setCurrentWidget(empty.isEmpty() ? static_cast<QWidget*>(m_canvas) : m_message);
    m_weave->setEnabled(!draft);
    m_weave->setToolTip(draft ? tr("The design's own draft is drawn") : QString());
    m_canvas->SetWeave(ChosenWeave());
    m_canvas->SetCloth(threads, palette, ClothScaleOf(design, threads));
    m_draftColours->setEnabled(draft != nullptr);
    std::vector<QColor> ends;
    std::vector<QColor> picks;
    if (draft && m_draftColours->currentIndex() == 0) {
        std::vector<QColor> warp;
        std::vector<QColor> weft;
        for (const YarnColour& c : palette.warp)
            warp.push_back(c.colour);
        for (const YarnColour& c : palette.weft)
            weft.push_back(c.colour);
        if (const std::optional<DraftThreadColours> chosen =
                DesignColoursOfDraft(*draft, design.WarpYarnCount, design.WeftYarnCount, warp, weft)) {
            ends = chosen->ends;
            picks = chosen->picks;
        }
    }
    // beside a draft drawn in its own colours the legend gives those colours
    ClothPalette legendPalette = palette;
    if (draft && m_draftColours->currentIndex() == 1)
        TakeDraftColours(legendPalette, *draft, design.WarpYarnCount, design.WeftYarnCount);
    m_legend->clear();
    for (const LegendLine& line : ClothLegend(design, threads, legendPalette)) {
        //: stands where a yarn's colour name would
        const QString colour = line.colourName.isEmpty() ? tr("no colour") : line.colourName;
        //: %1 is the yarn, %2 its colour, %3 its share, as "12.5%"
        QString text =
            (line.warp ? tr("Warp: %1 - %2 - %3 of the warp") : tr("Weft: %1 - %2 - %3 of the weft"))
                .arg(line.description, colour, LocalFiguresIn(ShareText(line.share)));
        if (const QString from = GuessText(line.colour); !from.isEmpty())
            text += u' ' + from;
        auto* item =
            new QListWidgetItem(SwatchIcon(line.colour.colour, line.colour.Guessed()), text, m_legend);
        item->setToolTip(SwatchText(line.colour.colour));
    }
    m_draftColours->setToolTip(draft && ends.empty() && m_draftColours->currentIndex() == 0
                                   ? tr("The design's yarns are no longer the draft's: the "
                                        "draft is drawn in its own colours")
                                   : QString());
    if (draft != m_drawnDraft || ends != m_drawnEnds || picks != m_drawnPicks) {
        m_drawnDraft = draft;
        m_drawnEnds = ends;
        m_drawnPicks = picks;
        m_canvas->SetDraft(MakeDrawdownCells(draft, ends, picks),
                           draft ? DraftScale(*draft, ClothScaleOf(design, threads)) : ClothScale{});
    }
    ShowZoom();
}

void FabricPreviewWindow::ShowActualSize()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    m_canvas->SetPixelsPerInch(s ? s->physicalDotsPerInchX() : 96);
}

void FabricPreviewWindow::Zoom(double factor)
{
    m_canvas->SetPixelsPerInch(m_canvas->PixelsPerInch() * factor);
}

void FabricPreviewWindow::ShowZoom()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double actual = s ? s->physicalDotsPerInchX() : 96;
    const int percent = static_cast<int>(std::lround(m_canvas->PixelsPerInch() / actual * 100));
    m_zoomText->setText((m_canvas->Fitting() ? tr("Shown at %1% of actual size, the whole width")
                                             : tr("Shown at %1% of actual size"))
                            .arg(percent));
}

void FabricPreviewWindow::SavePicture()
{
    const ClothThreads threads(m_frame.State().Design);
    const std::shared_ptr<const Draft> draft = m_frame.State().WovenDraft;
    if (const QString empty = EmptyClothMessage(threads); !empty.isEmpty() && !draft) {
        m_frame.Ask().Message(empty);
        return;
    }
    const QString reply = m_frame.Ask().Input(
        tr("Size Of The Picture In Pixels, Width x Height (For Example 1200 x 800):"), tr("Save Picture"));
    if (reply.isEmpty())
        return;
    const std::optional<QSize> size = ParsePictureSize(reply);
    if (!size) {
        m_frame.Ask().Message(tr("The Size Of The Picture Must Be Two Whole Numbers From 16 To 10000, "
                                 "Such As 1200 x 800 - Please Try Again"));
        return;
    }
    FileDialogSettings settings;
    settings.title = tr("Save Picture");
    settings.filters = {tr("PNG Pictures (*.png)")};
    settings.startFolder = StartFolder(FileKind::Picture);
    QString path = m_frame.Ask().SaveFileName(settings);
    if (path.isEmpty())
        return;
    RememberFolder(FileKind::Picture, path);
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!m_frame.MayReplaceFile(path))
        return;

    // the whole width of the warp across the picture, whatever the zoom on screen
    const FabricDesign& design = m_frame.State().Design;
    std::map<int64_t, QColor> swatches;
    if (!m_frame.State().DatabasePath.isEmpty()) {
        QSqlDatabase db = YarnDatabaseConnection(m_frame.State().DatabasePath);
        ReadSwatches(db, &swatches, nullptr);
    }
    QImage picture;
    if (draft) {
        // the draft's cloth alone, without its threading and treadling
        const ClothScale scale = DraftScale(*draft, ClothScaleOf(design, threads));
        ClothView view;
        view.size = *size;
        view.pixelsPerInch = size->width() / (static_cast<double>(draft->Ends()) * scale.endInches);
        // in the colours on show
        const DrawdownCells& shown = m_canvas->DraftCells();
        picture = DrawDrawdown(shown.draft == draft ? shown : MakeDrawdownCells(draft), scale, view, false);
    } else {
        picture = DrawClothPicture(design, YarnColours(std::move(swatches)), ChosenWeave(), *size);
    }
    if (picture.isNull() || !picture.save(path, "PNG")) {
        m_frame.Ask().Message(tr("The Picture Could Not Be Written To %1 - Please Choose Another "
                                 "Folder Or Name")
                                  .arg(path));
        return;
    }
    m_frame.ShowFileWritten(path);
}

} // namespace carvolin
