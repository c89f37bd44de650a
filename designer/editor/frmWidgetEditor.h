#pragma once
// The main window: the canvas inside the device frame, the project tree, the toolbars, the draw and
// move options, the labels of the highlighted object, the usage gauges and the status bar. It shows
// what the model writes into d.Main and d.Canvas and follows d.Tree; it is the hub from which every
// other window opens, and the program ends when it closes.
#include <QMainWindow>

#include <array>
#include <cstdint>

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
struct Designer;

namespace frmWidgetEditorDetail {
class FrameDisplayArea;
}

class frmWidgetEditor : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load handler (start-up defaults, settings files, the default
    // project, the first drawing). d.ui and d.ProgramFolder must be set first.
    explicit frmWidgetEditor(Designer& d, QWidget* parent = nullptr);
    ~frmWidgetEditor() override;

    Designer& designer() { return d_; }

    // Saves the project: when it has no file yet (or alwaysAskForFile), the save dialog first
    // (proposing ProjectName; the chosen name and path become ProjectName and ProjectFilePath), then
    // the progress window around SaveProject and the caption. False when the dialog was cancelled or
    // the save failed; a failure is reported and the name and path the project had stay.
    bool saveProjectInteractive(bool alwaysAskForFile = false);

    // The controls that act on a selected object (move buttons, Delete, Copy, Object Properties...,
    // Duplicate Object, edit toolbar buttons 1 and 2) on or off; "Paste" follows ClipboardFull.
    // Disabling also enables Add Screen, Add Window1 and Add Window2.
    void enableObjectEditControls();
    void disableObjectEditControls();

    // Pixels the move buttons move by.
    std::int16_t MoveStep = 1;

    // Controls, named as the window's controls are.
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
    // Extension points for the menu bar, the draw options and the tree click.
    void setupMenus();
    void ComboGrid_Click();
    void ComboPixelToMove_Click();
    void ComboDrawMode_Click();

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
    void setObjectEditControls(bool enabled);
    // Action `name` of the menus, or null while the menus are not built.
    QAction* menuItem(const char* name) const;

    Designer& d_;
    frmWidgetEditorDetail::FrameDisplayArea* FrameDisplay = nullptr;
    QString shownFrameImagePath_;
    bool unloaded_ = false;
    bool saving_ = false;
};
