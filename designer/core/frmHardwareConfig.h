#pragma once
// "Hardware Configuration": the settings the module applies at power-up. The window works on the
// working copy HardwareConfigEdit: lists, check boxes and colour buttons write into it at once, the
// number boxes are tested by OK, and OK copies the whole record back.
#include "core/ModuleSettings.h"
#include "core/SettingsForms.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Designer;

class frmHardwareConfig : public QWidget {
    Q_OBJECT
public:
    explicit frmHardwareConfig(Designer& d, QWidget* parent = nullptr);

    QTabWidget* SSTab = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* CmdClose = nullptr;
    QLabel* ImageLayersOrder = nullptr;

private:
    struct ComboBinding {
        QComboBox* combo;
        std::function<std::int16_t&(HardwareConfigRecord&)> field;
    };
    struct CheckBinding {
        QCheckBox* box;
        std::int16_t HardwareConfigRecord::*field;
    };
    struct ColorBinding {
        QPushButton* button;
        QLabel* red;
        QLabel* green;
        QLabel* blue;
        float HardwareConfigRecord::*field;
    };

    QWidget* generalTab();
    QWidget* lcdTab();
    QWidget* dioTab();
    QWidget* analogTab();
    QWidget* effectsTab();
    QWidget* touchTab();
    QComboBox* combo(const char* name, const QStringList& items, QWidget* parent,
                     std::function<std::int16_t&(HardwareConfigRecord&)> field);
    QCheckBox* check(const char* name, const QString& text, QWidget* parent,
                     std::int16_t HardwareConfigRecord::*field);
    QLineEdit* numberBox(const char* name, QWidget* parent, int maxLength = 0);
    QPushButton* colorButton(const char* name, const char* labelPrefix, QWidget* parent, QLayout* row,
                             float HardwareConfigRecord::*field);
    void loadControls();
    void followModule();
    void showLists();
    void showBox(HardwareBox box);
    void showModule();
    void showColor(const ColorBinding& c);
    void pickColor(const ColorBinding& c);
    void showLayerOrder(int index);
    void cmdApply_Click();

    Designer& d_;
    // HardwareConfig as the working copy was taken from it: a change of the module is followed only in
    // the fields that it changed since.
    HardwareConfigRecord taken_;
    std::vector<ComboBinding> combos_;
    std::vector<CheckBinding> checks_;
    std::vector<ColorBinding> colors_;
    QComboBox* comboTPType_ = nullptr;
    QLineEdit* txtPartNumber_ = nullptr;
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
};
