#pragma once
// The main window: the canvas inside the device frame, the project tree, the toolbars, the draw and
// move options, the labels of the highlighted object, the usage gauges and the status bar. It shows
// what the model writes into d.Main and d.Canvas and follows d.Tree; it is the hub from which every
// other window opens, and the program ends when it closes.
#include "editor/frmWidgetEditorActions.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CanvasEditing;
class CanvasView;
class ProjectTreeView;
class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class SendControls;
struct Designer;
class frmAbout;
class frmNewProject;

namespace frmWidgetEditorDetail {
class FrameDisplayArea;
}

class frmWidgetEditor : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load handler (start-up defaults, settings files, the default
    // project, the first drawing). d.ui and d.ProgramFolder must be set first. Registers the
    // property dialogs of the kinds. The menu bar and the toolbars' buttons are built from `actions`,
    // which must outlive the window.
    frmWidgetEditor(Designer& d, MainWindowActions actions, QWidget* parent = nullptr);
    ~frmWidgetEditor() override;

    Designer& designer() { return d_; }

    // Saves the project: when it has no file yet (or alwaysAskForFile), the save dialog first
    // (proposing ProjectName; the chosen file's name and path become ProjectName and
    // ProjectFilePath), then SaveProjectTo inside the progress window. False when the dialog was
    // cancelled or the save failed; a failure is reported and the name, path and caption stay.
    bool saveProjectInteractive(bool alwaysAskForFile = false);

    // Opens the help file ("Pexta Help"); the desktop's viewer by default. Tests replace it.
    std::function<bool(const QString&)> openHelpFile;

    // The File menu's commands on the project (the other menu items are declared with their
    // commands in app/frmWidgetEditorMenus.cpp).
    void mnuNewProject_Click();
    void mnuOpenProject_Click();
    void mnuSaveProject_Click();
    void mnuSaveProjectAs_Click();
    void mnuCloseProject_Click();

    // Pixels the move buttons move by.
    std::int16_t MoveStep = 1;

    // Controls, named as the window's controls are. The menu items are QActions named as the items
    // (mnuFile, mnuNewProject, ...), found with findChild<QAction*>.
    CanvasView* Pic = nullptr;
    ProjectTreeView* TV = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QToolBar* ToolbarAligment = nullptr;
    QToolBar* ToolbarEdit = nullptr;
    QLabel* lblScreenName = nullptr;
    QLabel* lblWidName = nullptr;
    QLabel* lblWidID = nullptr;
    QLabel* lblWidCode = nullptr;
    QLabel* lblWidX = nullptr;
    QLabel* lblWidY = nullptr;
    QLabel* lblObjWidth = nullptr;
    QLabel* lblObjHeight = nullptr;
    QLabel* lblMouseX = nullptr;
    QLabel* lblMouseY = nullptr;
    QComboBox* ComboDrawMode = nullptr;
    QComboBox* ComboGrid = nullptr;
    QCheckBox* ChkShowGrid = nullptr;
    QComboBox* ComboPixelToMove = nullptr;
    QToolButton* cmdMoveUp = nullptr;
    QToolButton* cmdMoveDown = nullptr;
    QToolButton* cmdMoveLeft = nullptr;
    QToolButton* cmdMoveRight = nullptr;
    QToolButton* CmdMoveUpLeft = nullptr;
    QToolButton* CmdMoveUpRight = nullptr;
    QToolButton* CmdMoveDownLeft = nullptr;
    QToolButton* CmdMoveDownRight = nullptr;
    QCheckBox* chkShowScreen = nullptr;
    QToolButton* cmdView = nullptr;
    QToolButton* cmdHide = nullptr;
    QProgressBar* PBWidUsage = nullptr;
    QProgressBar* PBScrUsage = nullptr;
    QLabel* lblWidUsage = nullptr;
    QLabel* lblScrUsage = nullptr;
    QStatusBar* SB = nullptr;
    std::array<QLabel*, 6> SBPanels{};

signals:
    // The window has closed for good: the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The menu bar and the buttons of the three toolbars, from their declarations.
    void setupMenus();
    void setupToolbars();
    void connectControls();

    // Draw options, move buttons, View and Hide.
    void ComboGrid_Click();
    void ComboPixelToMove_Click();
    void ComboDrawMode_Click();
    void ChkShowGrid_Click();
    void chkShowScreen_Click();
    void moveButtonClick(int button);
    // The window's sends to the module: View and Hide, and a form clicked with "Load And Draw Form".
    void viewForm(bool show);
    void loadAndDrawForm(int form);

    // Asks to save a changed project before it is replaced; false when the command must stop (the
    // save dialog was cancelled or the save failed).
    bool saveChangedProject(const QString& question);
    bool closePropertyDialogs();
    // Runs `work` with the progress window shown (painted once first).
    void withProgress(const std::function<void()>& work);

    void buildUi();
    QWidget* buildHighlightedObjectFrame();
    QWidget* buildDrawOptionsFrame();
    QWidget* buildMoveOptionsFrame();
    QWidget* buildMouseFrame();
    QWidget* buildProjectManagerFrame();
    QWidget* buildGaugeFrame();
    void setupUsageGauges();
    void formLoad();

    void refreshMainWindow();
    void refreshCanvas();
    // Enabled states and the canvas pointer from d.Main, the link and a widget waiting to be dropped:
    // every declared rule of the menus and toolbars, and the window's own controls.
    void applyControlStates();

    Designer& d_;
    const MainWindowActions actions_;
    SendControls* sendControls_ = nullptr;         // View and Hide
    std::unique_ptr<CanvasEditing> canvasEditing_; // the canvas's mouse editing
    frmWidgetEditorDetail::FrameDisplayArea* FrameDisplay = nullptr;
    QString shownFrameImagePath_;
    bool unloaded_ = false;
    bool fileBusy_ = false; // a save or open runs inside the progress window
    // The menu items that have an enabled rule, and the toolbar of each declared toolbar row.
    struct RuledAction {
        QAction* action;
        EnabledRule enabled;
    };
    std::vector<RuledAction> ruledActions_;
    std::vector<QToolBar*> declaredToolbars_;
};
