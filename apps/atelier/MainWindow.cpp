/*
 * Builds the desktop window around an Atelier: canvas, tool palette, layers dock, floating plug-in
 * panels, menus and status bar. User actions call into the host, the editing service or the undo
 * history and then run afterAction, which commits the history and redraws the chrome from the
 * host's state, so widgets hold copies and the host holds the truth. Most actions are refused
 * while the toolkit runs a modal dialog, and several while a canvas gesture is under way. In the
 * other direction, the host's journal reports lines to a listener that turns them into messages,
 * sounds and opened addresses. The toolkit must outlive the canvas and the panels, which sets the
 * order of teardown.
 */
#include "apps/atelier/MainWindow.h"
#include "platform/core/NumberText.h"

#include "apps/atelier/Atelier.h"
#include "apps/atelier/DesktopSettings.h"
#include "apps/atelier/ExportDialog.h"
#include "apps/atelier/LayersPanel.h"
#include "apps/atelier/SvgNotesFrench.h"
#include "host/Messages.h"
#include "platform/core/Journal.h"
#include "platform/edit/Editing.h"
#include "platform/edit/Selection.h"
#include "platform/qt/DocumentCanvas.h"
#include "platform/qt/PageExport.h"
#include "platform/qt/PanelWindow.h"
#include "platform/qt/SoundPlayer.h"
#include "platform/qt/ToolkitWidgets.h"
#include "platform/shell/Menus.h"
#include "platform/shell/Panels.h"
#include "platform/shell/Theme.h"
#include "platform/shell/Tools.h"
#include "platform/text/TextServices.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace platform {

namespace {

// The text of a journal string ("…" with \r, \n, \" and \\ escapes).
std::string unquote(std::string_view quoted) {
    // Text without both quotes is returned unchanged, so callers may pass a bare word.
    std::string out;
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::string(quoted);
    // The bounds leave out the two quotes at the ends.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        // An escape needs a character before the closing quote. In "a\" the backslash sits at
        // index 2 of 4, so 2 + 2 < 4 fails and the backslash is kept as text.
        if (c == '\\' && i + 2 < quoted.size()) {
            c = quoted[++i];
            // Only r and n are translated; another escaped character stands for itself, which
            // covers \" and \\.
            c = c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        }
        out += c;
    }
    return out;
}

// The letters that stand for a tool without an icon: the initials of its
// title without the host's and the plug-in's common words.
QString toolLetters(const std::string& title) {
    // "Adobe Direct Select Tool" gives DS, and "Adobe Zoom Tool" gives Z. Words after the second
    // kept one are ignored, and a title with no kept word gives "?". Skipping empty parts is what
    // makes word.front() valid when a title has double spaces.
    QString letters;
    for (const QString& word :
         QString::fromStdString(title).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word != QLatin1String("Adobe") && word != QLatin1String("Tool") &&
            word != QLatin1String("Outil") && letters.size() < 2)
            letters += word.front().toUpper();
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

// The tool's icon: the resources' picture of the record's icon number
// ("16051.png"; the second icon in the dark theme), else its letters.
QIcon toolIcon(const Tool& tool, const std::filesystem::path& resources, bool dark) {
    // A second icon of 0 means there is none, so the dark theme then falls back to the first icon.
    // If that is 0 too, no file is tried.
    const ai::int32 number =
        dark && tool.record.secondIcon ? tool.record.secondIcon : tool.record.icon;
    if (number) {
        const QPixmap picture(
            QString::fromStdString((resources / (std::to_string(number) + ".png")).string()));
        // A missing or unreadable picture leaves a null pixmap, and the drawn letters below take
        // over.
        if (!picture.isNull())
            return QIcon(picture);
    }
    // The same 24 by 24 as the palette's icon size, so the letters are not scaled.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    // Plug-in tools get a bluish tile and the host's own a grey one.
    painter.setBrush(tool.plugin ? QColor(0xd6, 0xe4, 0xf5) : QColor(0xee, 0xee, 0xee));
    // The half-pixel offsets centre the one-pixel outline on whole pixels, 1 and 22, so its
    // straight sides stay sharp.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, toolLetters(tool.record.title));
    return QIcon(pixmap);
}

// The host's chrome in the dark interface.
QPalette darkPalette() {
    // Applied to the whole application by the dark theme's menu entry; the light theme goes back
    // to the style's standard palette instead.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x2e, 0x2e, 0x2e));
    p.setColor(QPalette::AlternateBase, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Button, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xb8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::ToolTipText, QColor(0xe6, 0xe6, 0xe6));
    return p;
}

} // namespace

// Swaps the decimal point for the comma of French text. The status bar uses it for the coordinates
// and the zoom.
QString pointsText(double value) {
    return QString::fromStdString(fixedText(value, 2)).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The canvas and the panels work on toolkit_, so it is created before area_ receives it. The
// layers panel gets afterAction as its callback, so a change made there goes through the same
// commit and refresh as any other.
MainWindow::MainWindow(Atelier& atelier, DesktopSettings& settings, QWidget* parent)
    : QMainWindow(parent), atelier_(atelier), settings_(settings),
      toolkit_(std::make_unique<QtToolkit>(atelier.host().toolkit())),
      sounds_(std::make_unique<SoundPlayer>()), area_(new DocumentArea(atelier.host(), *toolkit_)),
      layers_(new LayersPanel(atelier.host().document(), [this] { afterAction(); })),
      palette_(new QToolBar(tr("Outils"), this)), toolActions_(new QActionGroup(this)),
      info_(new QLabel(this)), hint_(new QLabel(this)), zoom_(new QLabel(this)) {
    Host& host = atelier_.host();
    setCentralWidget(area_);
    resize(1100, 800);

    palette_->setObjectName(QStringLiteral("outils"));
    palette_->setOrientation(Qt::Vertical);
    palette_->setIconSize(QSize(24, 24));
    palette_->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, palette_);
    // Checking one tool's button unchecks the previous one; syncTools relies on this and only
    // checks the current tool.
    toolActions_->setExclusive(true);

    auto* dock = new QDockWidget(tr("Calques"), this);
    // fillWindowMenu finds the dock by this name, so the two must stay the same.
    dock->setObjectName(QStringLiteral("calques"));
    dock->setWidget(layers_);
    addDockWidget(Qt::RightDockWidgetArea, dock);

    statusBar()->addWidget(info_, 1);
    // The hint may be cut where the window is narrow; its tooltip is whole.
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With stretch 2 against 1, the hint takes about twice the share of free width that the
    // coordinates get.
    statusBar()->addWidget(hint_, 2);
    statusBar()->addPermanentWidget(zoom_);

    toolkit_->setOptionKey(settings_.optionKey());
    toolkit_->setOwnerWindow(this);
    toolkit_->setAfterGesture([this] { afterAction(); });
    DocumentCanvas& canvas = area_->canvas();
    // The history is held for the whole gesture. The release comes before afterAction, because
    // that is where the commit is made.
    connect(&canvas, &DocumentCanvas::gestureStarted, this, [this] { atelier_.history().hold(); });
    connect(&canvas, &DocumentCanvas::gestureEnded, this, [this] {
        atelier_.history().release();
        afterAction();
    });
    connect(&canvas, &DocumentCanvas::acted, this, &MainWindow::afterAction);
    connect(&canvas, &DocumentCanvas::viewChanged, this, &MainWindow::syncStatus);
    // The journal belongs to the host, which outlives this window, and the listener captures this.
    // The destructor therefore has to take it off again.
    host.journal().setListener([this](const std::string& line) { journalLine(line); });

    // The menus come first: afterAction sets the enabled state of their undo, redo and selection
    // entries.
    buildMenus();
    afterAction();
}

// The two callbacks are cleared first, since both capture this and could otherwise run while the
// window is being taken apart.
MainWindow::~MainWindow() {
    atelier_.host().journal().setListener(nullptr);
    toolkit_->setAfterGesture(nullptr);
    // The panels and the canvas follow the toolkit: they go before it.
    for (auto& [ref, window] : panels_)
        delete window;
    // The map must not keep pointers to the deleted windows.
    panels_.clear();
    // takeCentralWidget hands the canvas area over to be deleted here. Left to Qt's parent
    // ownership, it would go in the base class destructor, after the member toolkit_ had already
    // been destroyed.
    delete takeCentralWidget();
}

DocumentCanvas& MainWindow::canvas() const {
    return area_->canvas();
}

// Null when no window has been made yet for the panel of that id. Windows are made by syncPanels,
// not here.
PanelWindow* MainWindow::panelWindow(const std::string& id) const {
    const ai::PanelRef ref = atelier_.host().panels().find(id);
    auto found = panels_.find(ref);
    return found == panels_.end() ? nullptr : found->second;
}

// Starting plug-ins may have added tools and panels; syncTools and syncPanels, both called by
// afterAction, give them buttons and windows.
void MainWindow::pluginsStarted() {
    afterAction();
}

// The common end of nearly every user action. It only reads the host's state and copies it to the
// widgets, apart from the commit and the journal's trimming, so an extra call does no harm. Once
// closing_ is set it does nothing, so panels hidden by closeEvent are not synced again.
void MainWindow::afterAction() {
    if (closing_)
        return;
    UndoHistory& history = atelier_.history();
    // In the middle of a gesture the document is in an intermediate state, so the commit is left
    // to the call made when the gesture ends.
    if (!area_->canvas().gestureUnderWay())
        history.commit();
    // The journal's lines have been shown as they came; it need not grow for ever.
    if (atelier_.host().journal().lines().size() > 1000)
        atelier_.host().journal().clear();
    area_->canvas().refresh();
    syncTools();
    syncPanels();
    layers_->refresh();
    syncStatus();
    // The [*] is Qt's placeholder for the modified mark, which setWindowModified below shows or
    // hides; without it in the title no mark could appear.
    setWindowTitle(QString::fromStdString(atelier_.name()) +
                   QStringLiteral("[*] \u2014 Ovrettes Atelier"));
    setWindowModified(history.modified());
    // The one test stands for all six actions, which buildMenus creates together.
    if (undo_) {
        undo_->setEnabled(history.canUndo());
        redo_->setEnabled(history.canRedo());
        // Paste is not in this list: what it can do depends on the clipboard, and paste() reports
        // a refusal itself.
        const bool selected = !selection(atelier_.host().document()).empty();
        for (QAction* action : {cut_, copy_, duplicate_, delete_})
            action->setEnabled(selected);
    }
}

// --- Chrome

void MainWindow::syncTools() {
    ToolService& tools = atelier_.host().tools();
    const bool dark = atelier_.host().theme().dark();
    // The host's tools it does not implement are not offered.
    std::vector<ai::ToolHandle> all;
    // Handles are gathered first so that their count can be compared with the buttons already
    // there.
    for (ai::ToolHandle handle : tools.tools())
        if (tools.tool(handle)->inPalette)
            all.push_back(handle);
    // A differing count is the sole trigger for a rebuild; otherwise only the checked button is
    // updated. The theme switch empties toolButtons_ to make the counts differ and so get new
    // icons.
    if (all.size() != toolButtons_.size()) {
        // actions() returns a copy of the list, so deleting actions, which also leave the group,
        // does not disturb the loop. The separators are not in the group; palette_->clear()
        // removes those.
        for (QAction* action : toolActions_->actions())
            delete action;
        palette_->clear();
        toolButtons_.clear();
        // A separator goes in wherever the group changes between neighbours: groups 1, 1, 2 give
        // one, before the third tool. The starting -1 prevents one before the first tool.
        ai::int32 group = -1;
        for (ai::ToolHandle handle : all) {
            const Tool* tool = tools.tool(handle);
            if (group != -1 && tool->group != group)
                palette_->addSeparator();
            group = tool->group;
            QAction* action =
                palette_->addAction(toolIcon(*tool, atelier_.host().options().resources, dark),
                                    QString::fromStdString(tool->record.title));
            action->setToolTip(QString::fromStdString(
                tool->record.tooltip.empty() ? tool->record.title : tool->record.tooltip));
            action->setCheckable(true);
            toolActions_->addAction(action);
            // The title is copied into the lambda, so a click does not depend on the Tool pointer
            // still being valid.
            connect(action, &QAction::triggered, this,
                    [this, title = tool->record.title] { selectTool(title); });
            toolButtons_[handle] = action;
        }
    }
    // setChecked emits toggled but not triggered, so showing the current tool does not select it
    // again.
    if (auto found = toolButtons_.find(tools.current()); found != toolButtons_.end())
        found->second->setChecked(true);
}

void MainWindow::syncPanels() {
    PanelService& panels = atelier_.host().panels();
    for (ai::PanelRef ref : panels.panels()) {
        // A reference into the map: a panel seen for the first time gets a null entry, and the new
        // window is stored straight through it. Later calls find the same window again.
        PanelWindow*& window = panels_[ref];
        if (!window) {
            window = new PanelWindow(panels, ref, *toolkit_, this);
            window->afterAction = [this] { afterAction(); };
        }
        // Where it first shows, with the window laid out: beside the page.
        if (isVisible() && panels.panel(ref)->shown && placed_.insert(ref).second)
            window->move(panelPlace(window->size()));
        // The move above comes before this sync, so a panel that sync shows is already in its
        // place. The reference enters placed_ only once the main window is visible and the panel
        // shown; after that the position is left to the user.
        window->sync();
    }
}

// The current tool's hint with this keyboard's names of the modifiers.
QString MainWindow::toolHint() const {
    // With Alt as Option, "{option}" reads Alt and "{control}" reads Windows; with the Windows key
    // as Option the two names trade places. The result is empty when there is no current tool, and
    // text without these marks passes through unchanged.
    const ToolService& tools = atelier_.host().tools();
    const Tool* tool = tools.tool(tools.current());
    if (!tool)
        return {};
    const bool meta = toolkit_->optionKey() == OptionKey::Meta;
    return QString::fromStdString(tool->record.hint)
        .replace(QLatin1String("{shift}"), tr("Maj"))
        .replace(QLatin1String("{command}"), tr("Ctrl"))
        .replace(QLatin1String("{option}"), meta ? tr("Windows") : tr("Alt"))
        .replace(QLatin1String("{control}"), meta ? tr("Alt") : tr("Windows"));
}

// Tries four places in turn: right of the page, left of the page, both inside the canvas, then
// right and left of the main window on the screen. The first that holds the whole framed panel
// wins.
QPoint MainWindow::panelPlace(QSize size) const {
    constexpr int kGap = 12;
    // A window manager's frame around the panel, roughly.
    const QSize framed = size + QSize(8, 32);
    const DocumentCanvas& c = canvas();
    // The canvas and the page are mapped to global coordinates, because panels are moved in screen
    // coordinates.
    const QRect area(c.mapToGlobal(QPoint(0, 0)), c.size());
    const QRect sheet = c.pageRect().toAlignedRect();
    const QRect page(c.mapToGlobal(sheet.topLeft()), sheet.size());
    const QRect frame = frameGeometry();
    // Without a screen the canvas area stands in for the desk, so the last two places fail and the
    // fallback is used.
    const QRect desk = screen() ? screen()->availableGeometry() : area;
    // When the page is scrolled or zoomed so that its top lies above the canvas, the canvas's top
    // is used instead.
    const int top = std::max(page.top(), area.top());
    const std::pair<QPoint, QRect> places[] = {
        {{page.right() + kGap, top}, area},
        {{page.left() - kGap - framed.width(), top}, area},
        {{frame.right() + kGap, area.top()}, desk},
        {{frame.left() - kGap - framed.width(), area.top()}, desk},
    };
    // Take a canvas spanning x 0 to 999 and a panel 200 wide, 208 framed. A page ending at 700
    // puts it at 712 to 919, which fits if the height does too. A page ending at 800 would need
    // 812 to 1019, so the left side is tried, which needs the page to start at 220 or later.
    for (const auto& [at, within] : places)
        if (within.contains(QRect(at, framed)))
            return at;
    // Nothing fits: the panel goes to the canvas's top right corner, where it may cover the page.
    return {area.right() - framed.width(), area.top()};
}

// A change of view and a switch of the Option key call this on its own, without the commit and the
// other syncs of afterAction.
void MainWindow::syncStatus() {
    const QString hint = toolHint();
    hint_->setText(hint);
    hint_->setToolTip(hint);
    const ToolInfo& info = atelier_.host().tools().info();
    QString text = tr("X : %1 pt   Y : %2 pt").arg(pointsText(info.h), pointsText(info.v));
    if (!info.text.empty())
        text += QStringLiteral("   ") + QString::fromStdString(info.text);
    info_->setText(text);
    // The view's zoom is a factor, so 1.25 is shown as 125 percent.
    zoom_->setText(
        QStringLiteral("%1 %").arg(pointsText(atelier_.host().document().view().zoom() * 100)));
}

// False when a modal run is under way or the host returns an error. After an error the rest still
// runs, since the call may have changed something before failing. processEvents and flush come
// before afterAction, so that what they change is part of its commit and refresh. chooseHostMenu,
// editToolOptions and edit end in the same way.
bool MainWindow::selectTool(const std::string& title) {
    if (toolkit_->modalRunning())
        return false;
    const bool selected = atelier_.host().selectTool(title) == ai::kNoErr;
    toolkit_->model().processEvents();
    toolkit_->flush();
    afterAction();
    return selected;
}

// --- Menus

void MainWindow::buildMenus() {
    // Entries whose state changes later are kept in members. The recent files, window and help
    // menus are filled each time they open, as their contents depend on the disk or the host at
    // that moment.
    QMenu* file = menuBar()->addMenu(tr("&Fichier"));
    file->addAction(tr("&Nouveau"), QKeySequence::New, this, [this] { newDocument(); });
    file->addAction(tr("&Ouvrir…"), QKeySequence::Open, this, [this] {
        // The question about unsaved work comes before the file dialog, and openFile does not ask
        // it again.
        if (!confirmDiscard())
            return;
        const QString path = QFileDialog::getOpenFileName(this, tr("Ouvrir un document"), {},
                                                          tr("Documents SVG (*.svg)"));
        if (!path.isEmpty())
            openFile(path);
    });
    recent_ = file->addMenu(tr("Fichiers &récents"));
    recent_->setToolTipsVisible(true);
    connect(recent_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    file->addAction(tr("&Enregistrer"), QKeySequence::Save, this, [this] { save(); });
    file->addAction(tr("Enregistrer &sous…"), QKeySequence::SaveAs, this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(tr("Exporter en &PNG…"), this, [this] { exportPngAs(); });
    file->addAction(tr("Exporter en P&DF…"), this, [this] { exportPdfAs(); });
    file->addSeparator();
    file->addAction(tr("&Quitter"), QKeySequence::Quit, this, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(tr("É&dition"));
    undo_ = edit->addAction(tr("&Annuler"), QKeySequence::Undo, this, [this] { undo(); });
    // Created without a key, since the full list of shortcuts is set just below.
    redo_ = edit->addAction(tr("&Rétablir"), this, [this] { redo(); });
    // Ctrl+Y as well as the desktop's own redo key.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Some platforms already bind Ctrl+Y to redo, and it must not be listed twice.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo_->setShortcuts(redoKeys);
    edit->addSeparator();
    cut_ = edit->addAction(tr("Co&uper"), QKeySequence::Cut, this, [this] { cut(); });
    copy_ = edit->addAction(tr("&Copier"), QKeySequence::Copy, this, [this] { copy(); });
    edit->addAction(tr("C&oller"), QKeySequence::Paste, this, [this] { paste(); });
    duplicate_ = edit->addAction(tr("&Dupliquer"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                 [this] { duplicate(); });
    delete_ = edit->addAction(tr("&Supprimer"), this, [this] { deleteSelection(); });
    delete_->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    edit->addSeparator();
    edit->addAction(tr("&Tout sélectionner"), QKeySequence::SelectAll, this,
                    [this] { selectAll(); });
    edit->addAction(tr("Dés&électionner"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), this,
                    [this] { deselectAll(); });
    edit->addSeparator();
    // The host's own entry to the current tool's options ("AI Edit Options").
    edit->addAction(tr("&Options de l'outil…"), this, [this] { editToolOptions(); });
    edit->addSeparator();
    // For window managers that keep Alt-click for moving windows: the
    // Windows key becomes Option, and Alt takes its place as Control.
    optionMeta_ = edit->addAction(tr("Option = touche &Windows"));
    optionMeta_->setCheckable(true);
    // Set before the connection, so restoring the saved choice does not run the handler and write
    // the setting back.
    optionMeta_->setChecked(settings_.optionKey() == OptionKey::Meta);
    connect(optionMeta_, &QAction::toggled, this, [this](bool meta) {
        const OptionKey key = meta ? OptionKey::Meta : OptionKey::Alt;
        // The toolkit uses the key at once and the settings keep it for the next start. syncStatus
        // then rewrites the hint, which names the modifiers.
        toolkit_->setOptionKey(key);
        settings_.setOptionKey(key);
        syncStatus();
    });

    QMenu* view = menuBar()->addMenu(tr("&Affichage"));
    // 1.25 here and 0.8 for zooming out multiply to 1, so one step out undoes one step in.
    QAction* zoomIn = view->addAction(tr("Zoom &avant"), this, [this] { canvas().zoomBy(1.25); });
    // Ctrl+= too: on most keyboards + is the shifted =.
    QList<QKeySequence> zoomKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    if (!zoomKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
        zoomKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    zoomIn->setShortcuts(zoomKeys);
    view->addAction(tr("Zoom a&rrière"), QKeySequence::ZoomOut, this,
                    [this] { canvas().zoomBy(0.8); });
    view->addAction(tr("&Taille réelle"), QKeySequence(Qt::CTRL | Qt::Key_1), this,
                    [this] { canvas().setZoom(1); });
    view->addAction(tr("&Page entière"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                    [this] { canvas().fitPage(); });
    view->addSeparator();
    dark_ = view->addAction(tr("Interface &sombre"));
    dark_->setCheckable(true);
    connect(dark_, &QAction::toggled, this, [this](bool dark) {
        if (toolkit_->modalRunning())
            return;
        // The host's theme changes first, because syncTools asks it which icons to draw.
        atelier_.host().setDarkTheme(dark);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        toolkit_->model().processEvents();
        toolkit_->flush();
        // Only the map is emptied. The actions stay in toolActions_ until syncTools, called
        // through afterAction, finds the counts unequal, deletes them and builds new ones.
        toolButtons_.clear(); // the icons of the other theme
        canvas().update();
        afterAction();
    });

    // Single keys for the tools, as in other vector editors; O is the first
    // tool a plug-in added (the label tool). A panel's field keeps its keys.
    const std::pair<Qt::Key, const char*> toolKeys[] = {
        {Qt::Key_V, "Adobe Select Tool"},
        {Qt::Key_O, nullptr},
        {Qt::Key_H, "Adobe Hand Tool"},
        {Qt::Key_Z, "Adobe Zoom Tool"},
    };
    for (const auto& [key, title] : toolKeys) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key));
        // The init capture copies the title: before C++20 a lambda cannot capture a structured
        // binding by its plain name.
        connect(action, &QAction::triggered, this, [this, title = title] {
            if (title) {
                selectTool(title);
                return;
            }
            // Searched at each key press rather than now, so plug-ins that start after the menus
            // are built are found too. With no plug-in tool the key does nothing.
            ToolService& tools = atelier_.host().tools();
            for (ai::ToolHandle handle : tools.tools())
                if (tools.tool(handle)->plugin) {
                    selectTool(tools.tool(handle)->record.title);
                    return;
                }
        });
        // These actions are in no menu; adding them to the window is what makes their shortcuts
        // work.
        addAction(action);
    }

    QMenu* window = menuBar()->addMenu(tr("Fe&nêtre"));
    connect(window, &QMenu::aboutToShow, this, [this, window] { fillWindowMenu(window); });
    QMenu* help = menuBar()->addMenu(tr("Ai&de"));
    connect(help, &QMenu::aboutToShow, this, [this, help] { fillHelpMenu(help); });
}

// Both menu fillers call this before they read the host's items. In a modal run the items keep
// their last state, and fillGroup greys them out.
void MainWindow::hostMenusOpening() {
    // As a host does before it shows its menus: the items that asked are
    // brought up to date.
    if (!toolkit_->modalRunning())
        atelier_.host().menus().update();
}

// Adds one group's items to the menu and calls itself for an item that opens a submenu. A group
// the host does not know adds nothing, so callers may pass the result of a failed search.
void MainWindow::fillGroup(QMenu* menu, ai::MenuGroup group) {
    MenuService& menus = atelier_.host().menus();
    const MenuGroupInfo* info = menus.group(group);
    if (!info)
        return;
    for (ai::MenuItemHandle handle : info->items) {
        const MenuItem* item = menus.item(handle);
        const QString text = QString::fromStdString(item->text);
        if (item->submenu) {
            fillGroup(menu->addMenu(text), item->submenu);
            continue;
        }
        QAction* action = menu->addAction(text);
        action->setEnabled(item->enabled && !toolkit_->modalRunning());
        // Only items now checked are made checkable, so the others show no empty box. It has to
        // come before setChecked, which Qt ignores on an action that is not checkable.
        action->setCheckable(item->checked);
        action->setChecked(item->checked);
        // The text is copied, because the host's item may be gone or changed by the time the user
        // clicks; chooseHostMenu looks it up by text.
        connect(action, &QAction::triggered, this,
                [this, text = item->text] { chooseHostMenu(text); });
    }
}

void MainWindow::fillWindowMenu(QMenu* menu) {
    hostMenusOpening();
    // Qt deletes only the actions the menu itself owns. The two toggle actions added below belong
    // to the palette and the dock, so they survive and can be added again.
    menu->clear();
    QAction* tools = palette_->toggleViewAction();
    tools->setText(tr("Outils"));
    menu->addAction(tools);
    if (auto* dock = findChild<QDockWidget*>(QStringLiteral("calques")))
        menu->addAction(dock->toggleViewAction());
    MenuService& menus = atelier_.host().menus();
    const ai::MenuGroup own = menus.findGroup(ai::kWindowMenuGroup);
    // Testing for null and for an empty group avoids a separator with nothing under it.
    if (menus.group(own) && !menus.group(own)->items.empty()) {
        menu->addSeparator();
        fillGroup(menu, own);
    }
    const ai::MenuGroup palettes = menus.findGroup(ai::kToolPalettesMenuGroup);
    if (menus.group(palettes) && !menus.group(palettes)->items.empty()) {
        menu->addSeparator();
        fillGroup(menu->addMenu(tr("Palettes d'outils")), palettes);
    }
}

void MainWindow::fillRecentMenu() {
    recent_->clear();
    const QStringList files = settings_.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo info(files[i]);
        const bool there = info.isFile();
        // The number becomes the mnemonic, and an ampersand in the name is doubled so that it is
        // shown: "A&B.svg" in first place gives "&1 A&&B.svg". The name is inserted last, so a
        // percent sign in it is not taken for a placeholder.
        QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(
            info.fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        if (!there)
            text += tr(" (introuvable)");
        QAction* action = recent_->addAction(text);
        action->setToolTip(files[i]);
        // A missing file stays in the list, greyed out, so one on a drive that is not mounted
        // comes back by itself.
        action->setEnabled(there && !toolkit_->modalRunning());
        // The path is copied, as the local list is gone by the time of the click.
        connect(action, &QAction::triggered, this, [this, path = files[i]] {
            if (confirmDiscard())
                openFile(path);
        });
    }
    if (files.isEmpty()) {
        recent_->addAction(tr("Aucun fichier récent"))->setEnabled(false);
        return;
    }
    recent_->addSeparator();
    recent_->addAction(tr("&Effacer la liste"), this, [this] { settings_.clearRecentFiles(); });
}

void MainWindow::fillHelpMenu(QMenu* menu) {
    hostMenusOpening();
    menu->clear();
    MenuService& menus = atelier_.host().menus();
    fillGroup(menu, menus.findGroup(ai::kHelpMenuGroup));
    const ai::MenuGroup about = menus.findGroup(ai::kAboutMenuGroup);
    if (menus.group(about) && !menus.group(about)->items.empty()) {
        // The separator is added only when the help group put something above it; the same test is
        // made before the last entry.
        if (!menu->isEmpty())
            menu->addSeparator();
        fillGroup(menu, about);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    menu->addAction(tr("À propos d'Ovrettes Atelier…"), this, [this] {
        showMessage(QMessageBox::Information,
                    tr("Ovrettes Atelier : l'hôte de bureau du module Ovrettes."));
    });
}

// Chooses the host's item by its text and returns whether the host accepted it; a modal run
// refuses it outright.
bool MainWindow::chooseHostMenu(const std::string& text) {
    if (toolkit_->modalRunning())
        return false;
    const ai::Err result = atelier_.host().chooseMenu(text);
    toolkit_->model().processEvents();
    toolkit_->flush();
    afterAction();
    return result == ai::kNoErr;
}

bool MainWindow::editToolOptions() {
    if (toolkit_->modalRunning())
        return false;
    // The event comes from a menu and not from the page, so it carries no real position.
    const ai::Err result = atelier_.host().toolEvent(ai::kSelectorAIEditToolOptions, {0, 0}, 0);
    toolkit_->model().processEvents();
    toolkit_->flush();
    afterAction();
    return result == ai::kNoErr;
}

// --- Documents

void MainWindow::documentReplaced() {
    // The canvas has to learn of the new document before afterAction refreshes it.
    canvas().documentReplaced();
    afterAction();
}

// True means the caller may drop the current document: it is unmodified, it was saved, or the user
// gave it up. A failed save or a cancelled file dialog gives false, so the work is kept. When
// askToSave is set, it answers in place of the question box.
bool MainWindow::confirmDiscard() {
    if (!atelier_.history().modified())
        return true;
    const QMessageBox::StandardButton choice =
        askToSave
            ? askToSave()
            : QMessageBox::question(this, tr("Modifications non enregistrées"),
                                    tr("Enregistrer les modifications de « %1 » ?")
                                        .arg(QString::fromStdString(atelier_.name())),
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                    QMessageBox::Save);
    if (choice == QMessageBox::Save)
        return save();
    return choice == QMessageBox::Discard;
}

bool MainWindow::newDocument() {
    // The question is the last test, so the user is not asked about saving when the new document
    // would be refused anyway.
    if (toolkit_->modalRunning() || canvas().gestureUnderWay() || !confirmDiscard())
        return false;
    atelier_.newDocument();
    documentReplaced();
    return true;
}

// Replaces the document without asking about unsaved changes; callers run confirmDiscard first. An
// empty error means success. After an error the canvas is not reset and the file does not enter
// the recent list.
bool MainWindow::openFile(const QString& path) {
    if (toolkit_->modalRunning() || canvas().gestureUnderWay())
        return false;
    std::vector<std::string> warnings;
    const std::string error = atelier_.open(path.toStdString(), &warnings);
    if (!error.empty()) {
        showMessage(
            QMessageBox::Warning,
            tr("Le document n'a pas pu être ouvert.\n\n%1").arg(QString::fromStdString(error)));
        return false;
    }
    documentReplaced();
    settings_.addRecentFile(path);
    // Warnings do not stop the opening: they list parts kept in the drawing that cannot be edited.
    if (!warnings.empty()) {
        QString text = tr("Le dessin est ouvert ; une partie reste telle qu'elle est, sans pouvoir "
                          "être modifiée :");
        for (const std::string& warning : warnings)
            text += QStringLiteral("\n\u2022 ") + frenchSvgNote(warning);
        showMessage(QMessageBox::Information, text);
    }
    return true;
}

bool MainWindow::saveFile(const QString& path) {
    if (canvas().gestureUnderWay())
        return false;
    // Over the file it came from, the document would replace it with less.
    if (const std::vector<std::string> lost = atelier_.lostOverItsFile();
        !lost.empty() && std::filesystem::path(path.toStdString()) == atelier_.file()) {
        // Reached only when the target is the file the document came from and saving there would
        // drop something. Writing to another path leaves that file whole, so nothing is asked.
        QStringList lines;
        for (const std::string& what : lost)
            lines.append(frenchSvgNote(what));
        const QMessageBox::StandardButton choice =
            askToSaveLosing ? askToSaveLosing(lines) : askWhatToLose(lines);
        // In this question Save means saving under another name. saveAs comes back to saveFile, so
        // choosing the same file again brings the question back.
        if (choice == QMessageBox::Save)
            return saveAs();
        // Ignore is the answer that goes on with the loss; anything else, closing the box
        // included, leaves the file alone.
        if (choice != QMessageBox::Ignore)
            return false;
    }
    const std::string error = atelier_.save(path.toStdString());
    if (!error.empty()) {
        showMessage(
            QMessageBox::Warning,
            tr("Le document n'a pas été enregistré ; le fichier précédent est intact.\n\n%1")
                .arg(QString::fromStdString(error)));
        // Runs after a failure too, so the title's modified mark matches the history.
        afterAction();
        return false;
    }
    settings_.addRecentFile(path);
    afterAction();
    return true;
}

// Standard buttons are relabelled so that the caller can test their usual codes: Save leads to
// another file, Ignore saves regardless. Unlike showMessage this box blocks, because saveFile
// needs the answer. join puts bullets only between entries, hence the extra one in front of the
// first.
QMessageBox::StandardButton MainWindow::askWhatToLose(const QStringList& lost) {
    QMessageBox box(QMessageBox::Warning, tr("Enregistrer"),
                    tr("« %1 » ne peut pas être enregistré tout entier : il y manquerait")
                            .arg(QString::fromStdString(atelier_.name())) +
                        QStringLiteral("\n\u2022 ") + lost.join(QStringLiteral("\n\u2022 ")),
                    QMessageBox::Save | QMessageBox::Ignore | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(tr("Enregistrer sous…"));
    box.button(QMessageBox::Ignore)->setText(tr("Enregistrer quand même"));
    box.setDefaultButton(QMessageBox::Save);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool MainWindow::save() {
    // A document that has never had a file needs a name first.
    if (atelier_.file().empty())
        return saveAs();
    return saveFile(QString::fromStdString(atelier_.file().string()));
}

bool MainWindow::saveAs() {
    QString path = QFileDialog::getSaveFileName(this, tr("Enregistrer le document"),
                                                QString::fromStdString(atelier_.name()),
                                                tr("Documents SVG (*.svg)"));
    if (path.isEmpty())
        return false;
    // "plan" becomes "plan.svg", while "plan.SVG" is left as it is.
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        path += QLatin1String(".svg");
    return saveFile(path);
}

// Turns an exporter's error text into a result: empty is success, anything else is shown to the
// user and gives false.
bool MainWindow::exported(const std::string& error) {
    if (error.empty())
        return true;
    showMessage(QMessageBox::Warning,
                tr("La page n'a pas été exportée ; aucun fichier n'a été écrit ni "
                   "remplacé.\n\n%1")
                    .arg(QString::fromStdString(error)));
    return false;
}

bool MainWindow::exportPng(const QString& path, double dpi) {
    if (canvas().gestureUnderWay())
        return false;
    // The platform:: prefix is needed: inside this class the plain name finds the member function
    // and hides the free one. exportPdf does the same.
    return exported(platform::exportPng(atelier_.host().document(), atelier_.host().text().fonts(),
                                        path.toStdString(), dpi));
}

bool MainWindow::exportPdf(const QString& path) {
    if (canvas().gestureUnderWay())
        return false;
    return exported(platform::exportPdf(atelier_.host().document(), atelier_.host().text().fonts(),
                                        path.toStdString()));
}

// The file to export to, `suffix` added when the name lacks it; empty when
// the user cancels. The document's name and folder are offered.
QString MainWindow::askExportFile(const QString& title, const QString& filter,
                                  const QString& suffix) {
    // For "/a/plan.svg" and the suffix ".pdf" the dialog offers "/a/plan.pdf". A document without
    // a file has only its name to offer, with no folder.
    const std::filesystem::path file =
        atelier_.file().empty() ? std::filesystem::path(atelier_.name()) : atelier_.file();
    QString path = QFileDialog::getSaveFileName(
        this, title, QString::fromStdString(file.parent_path() / file.stem()) + suffix, filter);
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

bool MainWindow::exportPngAs() {
    if (toolkit_->modalRunning())
        return false;
    PngExportDialog dialog(atelier_.host().document(), pngResolution_, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Kept as soon as the dialog is accepted, even if the user then cancels the choice of file, so
    // the next export starts from it.
    pngResolution_ = dialog.resolution();
    const QString path =
        askExportFile(tr("Exporter en PNG"), tr("Images PNG (*.png)"), QStringLiteral(".png"));
    return !path.isEmpty() && exportPng(path, pngResolution_);
}

bool MainWindow::exportPdfAs() {
    if (toolkit_->modalRunning())
        return false;
    const QString path =
        askExportFile(tr("Exporter en PDF"), tr("Documents PDF (*.pdf)"), QStringLiteral(".pdf"));
    return !path.isEmpty() && exportPdf(path);
}

void MainWindow::undo() {
    // The menu entry is not disabled during a modal run, so the test has to be made here; redo
    // does the same.
    if (toolkit_->modalRunning())
        return;
    atelier_.history().undo();
    afterAction();
}

void MainWindow::redo() {
    if (toolkit_->modalRunning())
        return;
    atelier_.history().redo();
    afterAction();
}

// --- Édition

template <typename Edit> bool MainWindow::edit(Edit edit) {
    // The frame around the editing commands below. The callable receives the host's Editing and
    // returns whether it did anything, which becomes the result. A modal run or a gesture refuses
    // it before it is called.
    if (toolkit_->modalRunning() || canvas().gestureUnderWay())
        return false;
    bool acted = false;
    // Qt does not support exceptions passing through its event handling, so one is caught here and
    // written to the error output. acted then stays false, and the steps below still run to show
    // whatever was changed.
    try {
        acted = edit(atelier_.host().editing());
    } catch (const std::exception& e) {
        std::cerr << "ovrettes-atelier: " << e.what() << "\n";
    }
    toolkit_->model().processEvents();
    toolkit_->flush();
    afterAction();
    return acted;
}

namespace {

// The SVG under its type and as text, for the programs that read only text;
// false for nothing.
bool toClipboard(const std::string& svg) {
    // With nothing to put there, the clipboard keeps what it had.
    if (svg.empty())
        return false;
    auto* data = new QMimeData;
    const QByteArray bytes = QByteArray::fromStdString(svg);
    data->setData(QString::fromLatin1(kSvgMimeType), bytes);
    data->setText(QString::fromUtf8(bytes));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

} // namespace

bool MainWindow::copy() {
    return edit([](Editing& e) { return toClipboard(e.copy()); });
}

bool MainWindow::cut() {
    // The SVG goes to the clipboard inside the edit, before afterAction commits and refreshes. An
    // empty result leaves the clipboard alone and returns false.
    return edit([](Editing& e) { return toClipboard(e.cut()); });
}

bool MainWindow::paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString svgType = QString::fromLatin1(kSvgMimeType);
    // The SVG type is preferred and plain text comes second, since drawings are often copied as
    // text. With neither, an empty string goes to the editing service, which decides on the
    // refusal.
    const std::string text = !data                      ? std::string()
                             : data->hasFormat(svgType) ? data->data(svgType).toStdString()
                             : data->hasText()          ? data->text().toStdString()
                                                        : std::string();
    Pasted pasted;
    // pasted is declared outside the lambda so that the reason for a refusal is still at hand once
    // edit has finished its refresh.
    const bool done = edit([&](Editing& e) {
        pasted = e.paste(text);
        return pasted.refusal == PasteRefusal::None;
    });
    // There is no default case, so a compiler can warn when a new refusal has no message.
    switch (pasted.refusal) {
    case PasteRefusal::None:
        break;
    case PasteRefusal::NotSvg:
        showMessage(QMessageBox::Warning,
                    tr("Rien n'est collé : le presse-papiers ne contient pas de dessin SVG."));
        break;
    case PasteRefusal::Unreadable:
        showMessage(QMessageBox::Warning,
                    tr("Rien n'est collé : le dessin SVG du presse-papiers est illisible.\n\n%1")
                        .arg(QString::fromStdString(pasted.detail)));
        break;
    case PasteRefusal::Empty:
        showMessage(QMessageBox::Warning,
                    tr("Rien n'est collé : le dessin SVG du presse-papiers est vide."));
        break;
    case PasteRefusal::LockedLayer:
        showMessage(QMessageBox::Warning,
                    tr("Rien n'est collé : le calque courant est verrouillé ou masqué."));
        break;
    }
    return done;
}

bool MainWindow::duplicate() {
    return edit([](Editing& e) { return e.duplicate(); });
}

bool MainWindow::deleteSelection() {
    return edit([](Editing& e) { return e.deleteSelection(); });
}

bool MainWindow::selectAll() {
    return edit([](Editing& e) { return e.selectAll(); });
}

bool MainWindow::deselectAll() {
    return edit([](Editing& e) { return e.deselectAll(); });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The constructor's sync could place no panel, as placing needs a visible window. The base
    // class has run by now and isVisible() is true.
    syncPanels(); // the panels show with the window
    // An X11 window manager reads a window's owner (WM_TRANSIENT_FOR) when
    // the window maps, and this window maps after its panels: once the
    // manager shows it (it is exposed), they are mapped again, and kept above.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || remapped_)
        return;
    // Checks every 50 ms until the window is exposed. The timer is a child of the window, so
    // closing early destroys it too.
    auto* wait = new QTimer(this);
    connect(wait, &QTimer::timeout, this, [this, wait] {
        if (!windowHandle() || !windowHandle()->isExposed())
            return;
        wait->deleteLater();
        // deleteLater takes effect only back in the event loop, so the timer is still valid here;
        // stopping it prevents another tick before then.
        wait->stop();
        remapped_ = true;
        for (auto& [ref, window] : panels_)
            if (window->isVisible()) {
                // Hiding and showing maps the panel again, so the window manager reads its owner
                // anew. Panels that are hidden stay hidden.
                window->hide();
                window->show();
            }
    });
    wait->start(50);
}

// Closing is refused during a modal run, or when the user cancels or a save fails.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (toolkit_->modalRunning() || !confirmDiscard()) {
        event->ignore();
        return;
    }
    // Set before the panels are hidden, so that no afterAction from here on syncs them back into
    // view.
    closing_ = true;
    for (auto& [ref, window] : panels_)
        window->hide();
    toolkit_->abortModalRuns();
    event->accept();
    QApplication::quit();
}

// --- What the plug-in reports

void MainWindow::journalLine(const std::string& line) {
    // A line is a kind, a space and the rest: alerte "Fini" gives the kind alerte and the message
    // Fini. Other kinds than the four below are ignored. It runs inside the host call that wrote
    // the line, so it must not wait for the user.
    const auto split = line.find(' ');
    const std::string kind = line.substr(0, split);
    // A line without a space needs its own case: npos + 1 wraps to 0, and substr would return the
    // whole line as the rest.
    const std::string rest = split == std::string::npos ? std::string() : line.substr(split + 1);
    if (kind == "alerte") {
        showMessage(QMessageBox::Warning, QString::fromStdString(unquote(rest)));
    } else if (kind == "son") {
        // The sound's name is written without quotes, so it is not passed through unquote as the
        // other kinds are.
        sounds_->play(atelier_.host().options().resources / rest);
    } else if (kind == "url") {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(unquote(rest))));
    } else if (kind == "avertissement") {
        std::cerr << "ovrettes-atelier: " << unquote(rest) << "\n";
    }
}

// Messages do not block: the plug-in's call that raised one goes on, and the
// user reads it when the action is over.
void MainWindow::showMessage(QMessageBox::Icon icon, const QString& text) {
    // The texts are also kept in order, so they can be read after the boxes have closed.
    messages_.append(text);
    // open() returns at once, so the box has to live on the heap; WA_DeleteOnClose frees it when
    // the user closes it.
    auto* box =
        new QMessageBox(icon, QStringLiteral("Ovrettes Atelier"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

} // namespace platform
