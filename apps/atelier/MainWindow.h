#pragma once
// The document window of the desktop application: the document canvas,
// the host's tool palette (its own tools and every tool a plug-in
// registered), the host's menus with the plug-ins' items, the layers
// panel, the status bar with the tool's information, and the plug-ins'
// floating panels and dialogs. What the plug-in reports through the host's
// journal is shown, played or opened here.

#include "host/Handles.h"

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

namespace platform {

class Atelier;
class DesktopSettings;
class DocumentArea;
class DocumentCanvas;
class LayersPanel;
class PanelWindow;
class QtToolkit;
class SoundPlayer;

// A length in points for the status bar, two decimals after a comma; one too
// large for 32 characters in its shortest exact form ("1e+30").
QString pointsText(double value);

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // `settings` (the recent files, the Option key) must outlive the window.
    MainWindow(Atelier& atelier, DesktopSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Once the plug-ins have started: their tools, menus and panels appear.
    void pluginsStarted();
    // After every action of the user that reached the host: ends the undo
    // step (unless a gesture is under way), repaints what changed and brings
    // the palette, panels, layers, status bar and title in step.
    void afterAction();

    // The file commands. Those that replace the document ask first about
    // unsaved changes; each says why when it fails and returns false.
    bool newDocument();
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    bool save();
    bool saveAs();
    // The page as a PNG image at `dpi` or as a PDF file, as the canvas paints
    // it without the host's overlay; each says why when it fails, and then
    // leaves no file (nor changes an older one).
    bool exportPng(const QString& path, double dpi);
    bool exportPdf(const QString& path);
    // Fichier ▸ Exporter en PNG… (the resolution, then the file) and
    // Exporter en PDF… (the file).
    bool exportPngAs();
    bool exportPdfAs();
    void undo();
    void redo();
    // Édition: the host's commands on its selection, through the system
    // clipboard as SVG (image/svg+xml, and the same as text). Each is one
    // step of the history; false when it had nothing to act on, or (paste)
    // the clipboard held no readable SVG drawing, which a message then says.
    bool cut();
    bool copy();
    bool paste();
    bool duplicate();
    bool deleteSelection();
    bool selectAll();
    bool deselectAll();
    // Chooses the host menu item with this text, as the user does.
    bool chooseHostMenu(const std::string& text);
    // Édition ▸ Options de l'outil…: "AI Edit Options" to the current tool.
    bool editToolOptions();
    bool selectTool(const std::string& title);

    DocumentCanvas& canvas() const;
    QtToolkit& toolkit() const { return *toolkit_; }
    LayersPanel& layers() const { return *layers_; }
    QToolBar* toolPalette() const { return palette_; }
    QLabel* toolInfo() const { return info_; }
    // The current tool's gesture hint, beside its information.
    QLabel* toolHintLabel() const { return hint_; }
    // Fichier ▸ Fichiers récents, filled as it opens.
    QMenu* recentMenu() const { return recent_; }
    // The toggle that makes the Meta key Option (and Alt Control).
    QAction* optionKeyToggle() const { return optionMeta_; }
    // Where a panel of this size first opens: beside the page in the
    // canvas, else beside this window on its screen where there is room;
    // over the canvas's top right corner only when there is none.
    QPoint panelPlace(QSize size) const;
    // The floating window of the plug-in panel with this identifier; null for none.
    PanelWindow* panelWindow(const std::string& id) const;
    // The messages shown to the user, oldest first.
    const QStringList& messages() const { return messages_; }

    // Asks what to do with unsaved changes: Save, Discard or Cancel. A
    // question box unless replaced.
    std::function<QMessageBox::StandardButton()> askToSave;
    // Asks before saving over the file the document came from what it
    // cannot keep (`lost`, one line a kind): Save for another name, Ignore
    // to save anyway, Cancel. A question box unless replaced.
    std::function<QMessageBox::StandardButton(const QStringList& lost)> askToSaveLosing;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void fillGroup(QMenu* menu, ai::MenuGroup group);
    void fillWindowMenu(QMenu* menu);
    void fillHelpMenu(QMenu* menu);
    void fillRecentMenu();
    void hostMenusOpening();
    void syncTools();
    void syncPanels();
    void syncStatus();
    QString toolHint() const;
    void documentReplaced();
    bool confirmDiscard();
    QMessageBox::StandardButton askWhatToLose(const QStringList& lost);
    // Runs one of the host's edits between gestures and brings the window in step.
    template <typename Edit> bool edit(Edit edit);
    void journalLine(const std::string& line);
    void showMessage(QMessageBox::Icon icon, const QString& text);
    QString askExportFile(const QString& title, const QString& filter, const QString& suffix);
    bool exported(const std::string& error);

    Atelier& atelier_;
    DesktopSettings& settings_;
    std::unique_ptr<QtToolkit> toolkit_;
    std::unique_ptr<SoundPlayer> sounds_;
    DocumentArea* area_;
    LayersPanel* layers_;
    QToolBar* palette_;
    QActionGroup* toolActions_;
    std::map<ai::ToolHandle, QAction*> toolButtons_;
    std::map<ai::PanelRef, PanelWindow*> panels_;
    std::set<ai::PanelRef> placed_; // the panels that have been shown
    QLabel* info_;
    QLabel* hint_;
    QLabel* zoom_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* duplicate_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* dark_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* optionMeta_ = nullptr;
    QStringList messages_;
    bool closing_ = false;
    bool remapped_ = false;      // the panels mapped again after this window (X11)
    double pngResolution_ = 150; // the last one chosen
};

} // namespace platform
