/*
 * Shows the project's hardware settings on tabs and edits them in a working copy,
 * d_.HardwareConfigEdit, until OK commits them. The tab builders make lists, check boxes and
 * colour buttons through helpers that also record which field each one shows, so the show
 * functions can fill them again. Those three kinds write into the working copy at once, while a
 * text box keeps its text to itself until cmdApply_Click collects it for CommitHardwareConfig.
 * Text boxes are found by object name, so the tabs must be built before anything is loaded. A
 * change of module refreshes only what depends on it.
 */
#include "core/frmHardwareConfig.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/QtColorControls.h"
#include "core/QtSettingsControls.h"
#include "core/SettingsForms.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// An entry's position is the number stored in LayerMode and also the row that layerOrderPicture
// draws, so the entries and the rows there must keep the same order.
const QStringList layerOrders = {QStringLiteral("0 - PIP2_PIP1_MAIN"), QStringLiteral("1 - MAIN_PIP2_PIP1"),
                                 QStringLiteral("2 - PIP1_PIP2_MAIN"), QStringLiteral("3 - MAIN_PIP1_PIP2")};

// Makes a plain function out of a member pointer. combo() takes a function and not a member
// pointer because dioTab has to reach single elements of an array, which a member pointer cannot
// name.
template <std::int16_t HardwareConfigRecord::*Field> std::int16_t& member(HardwareConfigRecord& h) {
    return h.*Field;
}

// The picture of a layer order: three overlapping layers, the one on top drawn last. The order
// names list the layers from top to bottom.
QPixmap layerOrderPicture(int index) {
    // The numbers are places in `names`: 0 MAIN, 1 PIP1, 2 PIP2. Row 0 is {2, 1, 0}, which reads
    // PIP2, PIP1, MAIN from the top, like list entry 0.
    static const std::array<std::array<int, 3>, 4> topToBottom = {
        {{2, 1, 0}, {0, 2, 1}, {1, 2, 0}, {0, 1, 2}}};
    static const std::array<QString, 3> names = {QStringLiteral("MAIN"), QStringLiteral("PIP1"),
                                                 QStringLiteral("PIP2")};
    static const std::array<QColor, 3> colours = {QColor(70, 110, 190), QColor(90, 170, 90),
                                                  QColor(210, 150, 60)};
    QPixmap pm(150, 100);
    pm.fill(Qt::white);
    // A list with no selection passes -1 and gets the blank white picture.
    if (index < 0 || index >= 4) return pm;
    QPainter p(&pm);
    const auto& order = topToBottom[static_cast<std::size_t>(index)];
    // Depth 2 is the bottom layer and is drawn first, at (10, 10). Depth 1 follows at (35, 28) and
    // depth 0 at (60, 46), each covering part of the one before, which is what makes the order
    // visible.
    for (int depth = 2; depth >= 0; --depth) {
        const int layer = order[static_cast<std::size_t>(depth)];
        const QRect box(10 + (2 - depth) * 25, 10 + (2 - depth) * 18, 90, 50);
        p.setPen(Qt::black);
        p.setBrush(colours[static_cast<std::size_t>(layer)]);
        p.drawRect(box);
        p.drawText(box.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   names[static_cast<std::size_t>(layer)]);
    }
    return pm;
}

} // namespace

frmHardwareConfig::frmHardwareConfig(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmHardwareConfig"));
    setWindowTitle(QStringLiteral("Hardware Configuration"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Qt deletes the window once it is closed, so a pointer to it must not be used after that. The
    // next opening builds a new window and loads the settings again.
    setAttribute(Qt::WA_DeleteOnClose);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    SSTab->addTab(generalTab(), QStringLiteral("General"));
    SSTab->addTab(lcdTab(), QStringLiteral("LCD"));
    SSTab->addTab(dioTab(), QStringLiteral("Digital I/O"));
    SSTab->addTab(analogTab(), QStringLiteral("Analog Input"));
    SSTab->addTab(new QWidget, QStringLiteral("Audio"));
    SSTab->addTab(effectsTab(), QStringLiteral("Special Effects"));
    SSTab->addTab(new QWidget, QStringLiteral("Video In/Out"));
    SSTab->addTab(touchTab(), QStringLiteral("Touch Screen"));

    cmdApply = QtWindowHelpers::namedButton("cmdApply", QStringLiteral("OK"), this);
    CmdClose = QtWindowHelpers::namedButton("CmdClose", QStringLiteral("Cancel"), this);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdApply, CmdClose});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    SSTab->setCurrentIndex(0);
    // 4 and 6 are the positions of the empty Audio and Video In/Out pages. A tab put in before
    // them would shift these numbers.
    SSTab->setTabEnabled(4, false);
    SSTab->setTabEnabled(6, false);
    // The lookups use the object names given in the tab builders and are dereferenced at once, so
    // they must follow the addTab calls. A disabled list still shows its stored value; only the
    // user cannot change it.
    findChild<QComboBox*>(QStringLiteral("ComboADCRes"))->setEnabled(false);
    findChild<QComboBox*>(QStringLiteral("ComboPowerSaveMode"))->setEnabled(false);
    findChild<QComboBox*>(QStringLiteral("ComboInactivityTimer"))->setEnabled(false);
    findChild<QCheckBox*>(QStringLiteral("CheckEnableTSC"))->setEnabled(true);
    loadControls();

    connect(cmdApply, &QPushButton::clicked, this, &frmHardwareConfig::cmdApply_Click);
    // Cancel goes straight to close, so CommitHardwareConfig is not called and typed text is
    // dropped with the boxes.
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Project Properties may change the module while this window is open: what depends on the module
    // follows it, every other edit stays.
    connect(&d_.events, &DesignerEvents::moduleChanged, this, &frmHardwareConfig::followModule);
    QtWindowHelpers::centreOnScreen(this);
}

// Makes a list whose entry position is the value of a record field. `field` returns a reference to
// that field in whatever record it is given, so the same function serves the handler here, which
// writes, and showLists, which reads.
QComboBox* frmHardwareConfig::combo(const char* name, const QStringList& items, QWidget* parent,
                                    std::function<std::int16_t&(HardwareConfigRecord&)> field) {
    QComboBox* c = QtWindowHelpers::namedCombo(name, items, parent);
    combos_.push_back({c, field});
    connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, field](int index) {
        // -1 means no selection and is not stored. A value without an entry, such as 7 in a list
        // of five, therefore shows as an empty list and does not become -1 in the record.
        if (index >= 0) field(d_.HardwareConfigEdit) = static_cast<std::int16_t>(index);
    });
    return c;
}

// Makes a check box bound to a number field: a toggle stores 1 or 0 in the working copy, and
// showLists treats any value but 0 as checked.
QCheckBox* frmHardwareConfig::check(const char* name, const QString& text, QWidget* parent,
                                    std::int16_t HardwareConfigRecord::*field) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    checks_.push_back({box, field});
    connect(box, &QCheckBox::toggled, this,
            [this, field](bool on) { d_.HardwareConfigEdit.*field = on ? 1 : 0; });
    return box;
}

// Makes a text box with no binding and no handler. Its text reaches the settings only through
// cmdApply_Click, so a half-typed number does not touch the working copy. A maxLength of 0 or less
// sets no typing limit.
QLineEdit* frmHardwareConfig::numberBox(const char* name, QWidget* parent, int maxLength) {
    QLineEdit* e = QtWindowHelpers::namedLineEdit(name, parent);
    if (maxLength > 0) QtWindowHelpers::limitTyping(e, maxLength);
    return e;
}

// Makes a colour button and three labels for its red, green and blue parts, adds them to `row` and
// binds them to `field`. The label names are the prefix with R, G or B added, so lblBGColor gives
// lblBGColorR, lblBGColorG and lblBGColorB.
QPushButton* frmHardwareConfig::colorButton(const char* name, const char* labelPrefix, QWidget* parent,
                                            QLayout* row, float HardwareConfigRecord::*field) {
    QPushButton* button = QtWindowHelpers::namedButton(name, QString(), parent);
    button->setFixedSize(24, 24);
    const QString prefix = QString::fromLatin1(labelPrefix);
    ColorBinding c{button, nullptr, nullptr, nullptr, field};
    // These point into the local binding `c`, so the loop fills its label pointers. `c` may be
    // copied into colors_ only after the loop, or the copy would hold null labels.
    QLabel** labels[3] = {&c.red, &c.green, &c.blue};
    const char* suffixes[3] = {"R", "G", "B"};
    const char* tints[3] = {"red", "green", "blue"};
    row->addWidget(button);
    for (int i = 0; i < 3; ++i) {
        QLabel* l = QtWindowHelpers::valueLabel((prefix + QLatin1String(suffixes[i])).toLatin1().constData(),
                                                parent, 32);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(tints[i])));
        *labels[i] = l;
        row->addWidget(l);
    }
    colors_.push_back(c);
    // The handler keeps the position and not a reference, because adding later buttons to colors_
    // could move the bindings already in it.
    const std::size_t index = colors_.size() - 1;
    connect(button, &QPushButton::clicked, this, [this, index] { pickColor(colors_[index]); });
    return button;
}

QWidget* frmHardwareConfig::generalTab() {
    // Made without a parent. addTab in the constructor hands the page to SSTab, which owns it from
    // then on; the other tab builders rely on the same.
    auto* tab = new QWidget;
    auto* general = new QGroupBox(QStringLiteral("General (At Power Up)"), tab);
    auto* g = new QGridLayout(general);
    g->addWidget(check("CheckLoadScreen", QStringLiteral("Load And Show Screen"), general,
                       &HardwareConfigRecord::LoadScreen),
                 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Screen ID"), general), 1, 0);
    // The object name ties the box to its setting: showBox and cmdApply_Click look the box up by
    // the control name in its HardwareBoxRule. Renaming it on one side only would make those
    // lookups return null.
    g->addWidget(numberBox("txtScreenID", general, 2), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("BackGround Color"), general), 2, 0);
    auto* bgRow = new QHBoxLayout;
    colorButton("cmdBGColor", "lblBGColor", general, bgRow, &HardwareConfigRecord::BackGroundColor);
    g->addLayout(bgRow, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("ui Update Rate"), general), 3, 0);
    // What gets stored is the position, so "2 - Every 300msec" stores 2. Reordering entries or
    // inserting one in the middle would change the meaning of values already saved.
    g->addWidget(combo("ComboUIUpdateRate",
                       {QStringLiteral("0 - Every 100msec"), QStringLiteral("1-  Every 200msec"),
                        QStringLiteral("2 - Every 300msec"), QStringLiteral("3 - Every 400msec"),
                        QStringLiteral("4 - Every 500msec")},
                       general, member<&HardwareConfigRecord::UIUpdateRate>),
                 3, 1);

    auto* rs232 = new QGroupBox(QStringLiteral("Main RS232"), tab);
    auto* r = new QGridLayout(rs232);
    r->addWidget(new QLabel(QStringLiteral("Device ID"), rs232), 0, 0);
    r->addWidget(numberBox("txtDeviceID", rs232, 3), 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Baud Rate"), rs232), 1, 0);
    r->addWidget(combo("ComboBaudRate", QtSettingsControls::baudRateEntries(), rs232,
                       member<&HardwareConfigRecord::BaudRate>),
                 1, 1);

    auto* power = new QGroupBox(QStringLiteral("Power Management"), tab);
    auto* p = new QGridLayout(power);
    p->addWidget(new QLabel(QStringLiteral("Power Save Mode"), power), 0, 0);
    p->addWidget(
        combo("ComboPowerSaveMode",
              {QStringLiteral("0 - None"), QStringLiteral("1 - BL OFF"), QStringLiteral("2 - LCD&BL OFF"),
               QStringLiteral("3 - 50% Brightness"), QStringLiteral("4 - 25% Brightness")},
              power, member<&HardwareConfigRecord::PowerSaveMode>),
        0, 1);
    p->addWidget(new QLabel(QStringLiteral("Inactivity Timer"), power), 1, 0);
    p->addWidget(combo("ComboInactivityTimer",
                       {QStringLiteral("0 - Never"), QStringLiteral("1 - After 5 mins"),
                        QStringLiteral("2 - After 10 mins"), QStringLiteral("3 - After 15 mins"),
                        QStringLiteral("4 - After 30 mins"), QStringLiteral("5 - After 60 mins")},
                       power, member<&HardwareConfigRecord::InactivityTimer>),
                 1, 1);

    auto* user = new QGroupBox(QStringLiteral("User Data"), tab);
    auto* u = new QGridLayout(user);
    // Label, object name, typing limit and hint of each row. The limit equals the digits in the
    // hint: 3 for 000 to 999 and 4 for 0000 to 9999.
    const std::array<std::tuple<const char*, const char*, int, const char*>, 3> rows = {
        {{"Version Number", "txtVersion", 3, "From 000 to 999"},
         {"ID Number 0", "txtID0", 4, "From 0000 to 9999"},
         {"ID Number 1", "txtID1", 4, "From 0000 to 9999"}}};
    int row = 0;
    for (const auto& [label, name, length, hint] : rows) {
        u->addWidget(new QLabel(QString::fromLatin1(label), user), row, 0);
        u->addWidget(numberBox(name, user, length), row, 1);
        u->addWidget(new QLabel(QString::fromLatin1(hint), user), row, 2);
        ++row;
    }

    auto* layout = new QGridLayout(tab);
    layout->addWidget(general, 0, 0);
    layout->addWidget(rs232, 0, 1);
    layout->addWidget(power, 1, 0);
    layout->addWidget(user, 1, 1);
    return tab;
}

QWidget* frmHardwareConfig::lcdTab() {
    auto* tab = new QWidget;
    auto* lcd = new QGroupBox(QStringLiteral("LCD Settings"), tab);
    auto* l = new QGridLayout(lcd);
    // These controls show the module and not the hardware record, so they are kept as members for
    // showModule to fill.
    txtPartNumber_ = numberBox("txtPartNumber", lcd);
    txtWidth_ = numberBox("txtWidth", lcd);
    txtHeight_ = numberBox("txtHeight", lcd);
    // Made with namedCombo and not with combo(), so no handler stores its index and showLists does
    // not touch it.
    comboTPType_ =
        QtWindowHelpers::namedCombo("ComboTPType",
                                    {QStringLiteral("0 - None"), QStringLiteral("1 - Resistive 4-Wire"),
                                     QStringLiteral("2 - Resistive 5-Wire"), QStringLiteral("3 - Capacitive"),
                                     QStringLiteral("4 - Projected Capacitive")},
                                    lcd);
    l->addWidget(new QLabel(QStringLiteral("Part Number"), lcd), 0, 0);
    l->addWidget(txtPartNumber_, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Width"), lcd), 1, 0);
    l->addWidget(txtWidth_, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Pixel"), lcd), 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Height"), lcd), 2, 0);
    l->addWidget(txtHeight_, 2, 1);
    l->addWidget(new QLabel(QStringLiteral("Pixel"), lcd), 2, 2);
    l->addWidget(new QLabel(QStringLiteral("Touch Panel"), lcd), 3, 0);
    l->addWidget(comboTPType_, 3, 1, 1, 2);
    // Shown for information only: the values come from the module's settings and cannot be edited
    // in this window.
    for (QWidget* w : {static_cast<QWidget*>(txtPartNumber_), static_cast<QWidget*>(txtWidth_),
                       static_cast<QWidget*>(txtHeight_), static_cast<QWidget*>(comboTPType_)})
        w->setEnabled(false);

    auto* clock = new QGroupBox(QStringLiteral("Pixel Clock Settings"), tab);
    auto* c = new QGridLayout(clock);
    c->addWidget(new QLabel(QStringLiteral("Pixel Data Polarity"), clock), 0, 0);
    c->addWidget(combo("ComboPDP", {QStringLiteral("0 - Rising Edge"), QStringLiteral("1 - Falling Edge")},
                       clock, member<&HardwareConfigRecord::PDP>),
                 0, 1);
    c->addWidget(new QLabel(QStringLiteral("Data Enable Poarity"), clock), 1, 0);
    c->addWidget(combo("ComboDEP", {QStringLiteral("0 - Normal"), QStringLiteral("1 - Reversed")}, clock,
                       member<&HardwareConfigRecord::DEP>),
                 1, 1);

    const QStringList polarity = {QStringLiteral("0 - Active Low"), QStringLiteral("1 - Active High")};
    // Builds the same frame for either sync signal. The prefix goes into both labels and object
    // names, so "H" gives txtHPW, txtHBP, txtHFP and txtHPSP, and "V" the vertical set. It
    // captures by reference, which is fine because it is called only inside this function.
    auto syncFrame = [&](const QString& title, const char* prefix, const char* polarityCombo,
                         std::function<std::int16_t&(HardwareConfigRecord&)> polarityField) {
        auto* frame = new QGroupBox(title, tab);
        auto* g = new QGridLayout(frame);
        const QString p = QString::fromLatin1(prefix);
        const std::array<std::pair<QString, QString>, 4> rows = {{
            {QStringLiteral("Pulse Width (%1PW)").arg(p), QStringLiteral("txt%1PW").arg(p)},
            {QStringLiteral("Back Porch (%1BP)").arg(p), QStringLiteral("txt%1BP").arg(p)},
            {QStringLiteral("Front Porch (%1FP)").arg(p), QStringLiteral("txt%1FP").arg(p)},
            {QStringLiteral("Pulse Start Position (%1PSP)").arg(p), QStringLiteral("txt%1PSP").arg(p)},
        }};
        int row = 0;
        for (const auto& [label, name] : rows) {
            g->addWidget(new QLabel(label, frame), row, 0);
            g->addWidget(numberBox(name.toLatin1().constData(), frame), row, 1);
            ++row;
        }
        // After the loop `row` is 4, so the polarity list lands below the four boxes.
        g->addWidget(new QLabel(QStringLiteral("Polarity"), frame), row, 0);
        g->addWidget(combo(polarityCombo, polarity, frame, polarityField), row, 1);
        return frame;
    };
    QGroupBox* horizontal = syncFrame(QStringLiteral("Horizontal (Hsync) Settings"), "H", "ComboHP",
                                      member<&HardwareConfigRecord::HP>);
    QGroupBox* vertical = syncFrame(QStringLiteral("Vertical (Vsync) Settings"), "V", "ComboVP",
                                    member<&HardwareConfigRecord::VP>);

    auto* layout = new QGridLayout(tab);
    layout->addWidget(lcd, 0, 0);
    layout->addWidget(clock, 0, 1);
    layout->addWidget(horizontal, 1, 0);
    layout->addWidget(vertical, 1, 1);
    return tab;
}

QWidget* frmHardwareConfig::dioTab() {
    auto* tab = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Digital I/O Settings"), tab);
    auto* g = new QGridLayout(frame);
    // One row for each of the eight lines: its direction and its level. The line number serves as
    // grid row, as part of the object names and as array index, so ComboSetDIO3 edits SetDIO[3].
    for (int i = 0; i < 8; ++i) {
        g->addWidget(new QLabel(QStringLiteral("DIO%1").arg(i), frame), i, 0);
        // Held in named variables so that the character pointers taken from them stay valid during
        // the combo() calls.
        const QByteArray setName = QStringLiteral("ComboSetDIO%1").arg(i).toLatin1();
        const QByteArray valName = QStringLiteral("ComboValDIO%1").arg(i).toLatin1();
        // The lambdas below copy this number. They are stored in the bindings and run long after
        // the loop has ended, so a reference to a loop variable would be dangling by then.
        const auto line = static_cast<std::size_t>(i);
        g->addWidget(combo(setName.constData(), {QStringLiteral("0 - Input"), QStringLiteral("1 - Output")},
                           frame,
                           [line](HardwareConfigRecord& h) -> std::int16_t& { return h.SetDIO[line]; }),
                     i, 1);
        g->addWidget(combo(valName.constData(), {QStringLiteral("0 - Low"), QStringLiteral("1 - High")},
                           frame,
                           [line](HardwareConfigRecord& h) -> std::int16_t& { return h.ValDIO[line]; }),
                     i, 2);
    }
    (new QVBoxLayout(tab))->addWidget(frame);
    return tab;
}

QWidget* frmHardwareConfig::analogTab() {
    auto* tab = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Analog Input Settings"), tab);
    auto* g = new QGridLayout(frame);
    g->addWidget(
        check("CheckEnableADC", QStringLiteral("Enable ADC"), frame, &HardwareConfigRecord::EnableADC), 0, 0,
        1, 2);
    g->addWidget(new QLabel(QStringLiteral("Reference"), frame), 1, 0);
    g->addWidget(combo("ComboADCVref",
                       {QStringLiteral("0 - Internal 3.3V"), QStringLiteral("1 - External 2.5V")}, frame,
                       member<&HardwareConfigRecord::ADCVref>),
                 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Resolution"), frame), 2, 0);
    g->addWidget(combo("ComboADCRes", {QStringLiteral("0 - 10-Bit"), QStringLiteral("1 - 8-Bit")}, frame,
                       member<&HardwareConfigRecord::ADCRes>),
                 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Digital LPF"), frame), 3, 0);
    // These entries carry no number of their own, but the position is stored here too: "a = 0.25"
    // is 0 and "a = 1.0" is 3.
    g->addWidget(combo("ComboADCLPF",
                       {QStringLiteral("a = 0.25"), QStringLiteral("a = 0.5"), QStringLiteral("a = 0.75"),
                        QStringLiteral("a = 1.0")},
                       frame, member<&HardwareConfigRecord::ADCLPF>),
                 3, 1);
    // By this formula, with a = 0.25, a reading of 100 after one of 200 gives 25 + 150 = 175. With
    // a = 1.0 the earlier reading has no weight.
    g->addWidget(new QLabel(QStringLiteral("Output =a*ADC(k) + (1-a)*ADC(k-1)"), frame), 4, 0, 1, 2);
    (new QVBoxLayout(tab))->addWidget(frame);
    return tab;
}

QWidget* frmHardwareConfig::effectsTab() {
    auto* tab = new QWidget;
    auto* alpha = new QGroupBox(QStringLiteral("Alpha Blending"), tab);
    auto* config = new QGroupBox(QStringLiteral("Configuration"), alpha);
    auto* cfg = new QHBoxLayout(config);
    cfg->addWidget(new QLabel(QStringLiteral("Alpha Blending Mode"), config));
    cfg->addWidget(combo("ComboABM",
                         {QStringLiteral("0 - MAIN & PIP1&PIP2"), QStringLiteral("1 - PIP1 & PIP2")}, config,
                         member<&HardwareConfigRecord::ABM>));

    auto* keys = new QGroupBox(QStringLiteral("Alfa Blending Key Colors"), alpha);
    auto* k = new QGridLayout(keys);
    auto* ratios = new QGroupBox(QStringLiteral("Alpha Blending Ratio"), alpha);
    auto* r = new QGridLayout(ratios);
    // The steps are even, so the stored position times 12.5 is the percentage: position 3 is 37.5%
    // and position 8 is 100%.
    const QStringList percents = {QStringLiteral("0%"),    QStringLiteral("12.5%"), QStringLiteral("25%"),
                                  QStringLiteral("37.5%"), QStringLiteral("50%"),   QStringLiteral("62.5%"),
                                  QStringLiteral("75%"),   QStringLiteral("87.5%"), QStringLiteral("100%")};
    // Both arrays are in step with the row numbers: row 0 edits KeyColor1 and AB1, and row 3 edits
    // KeyColor4 and AB4. An entry out of order would tie a control to another row's field.
    const std::array<float HardwareConfigRecord::*, 4> keyFields = {
        &HardwareConfigRecord::KeyColor1, &HardwareConfigRecord::KeyColor2, &HardwareConfigRecord::KeyColor3,
        &HardwareConfigRecord::KeyColor4};
    const std::array<std::function<std::int16_t&(HardwareConfigRecord&)>, 4> ratioFields = {
        member<&HardwareConfigRecord::AB1>, member<&HardwareConfigRecord::AB2>,
        member<&HardwareConfigRecord::AB3>, member<&HardwareConfigRecord::AB4>};
    for (int i = 0; i < 4; ++i) {
        const auto n = static_cast<std::size_t>(i);
        k->addWidget(new QLabel(QStringLiteral("Key Color %1").arg(i + 1), keys), i, 0);
        auto* row = new QHBoxLayout;
        colorButton(QStringLiteral("cmdKeyColor%1").arg(i + 1).toLatin1().constData(),
                    QStringLiteral("lblKeyColor%1").arg(i + 1).toLatin1().constData(), keys, row,
                    keyFields[n]);
        k->addLayout(row, i, 1);
    }
    // The ratios are made after all the key colours, so Tab goes down one box, then the next.
    for (int i = 0; i < 4; ++i) {
        const auto n = static_cast<std::size_t>(i);
        r->addWidget(new QLabel(QStringLiteral("Alpha Blending Key Color %1").arg(i + 1), ratios), i, 0);
        r->addWidget(combo(QStringLiteral("ComboAB%1").arg(i + 1).toLatin1().constData(), percents, ratios,
                           ratioFields[n]),
                     i, 1);
    }
    auto* a = new QVBoxLayout(alpha);
    a->addWidget(config);
    a->addWidget(keys);
    a->addWidget(ratios);

    auto* layers = new QGroupBox(QStringLiteral("Graphic Layers Display Order"), tab);
    auto* l = new QGridLayout(layers);
    l->addWidget(new QLabel(QStringLiteral("Layers Display Order"), layers), 0, 0);
    QComboBox* order = combo("ComboLayerMode", layerOrders, layers, member<&HardwareConfigRecord::LayerMode>);
    l->addWidget(order, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Main -> Screen"), layers), 1, 0);
    l->addWidget(new QLabel(QStringLiteral("PIP1 -> Window1"), layers), 2, 0);
    l->addWidget(new QLabel(QStringLiteral("PIP2 -> Window2"), layers), 3, 0);
    ImageLayersOrder = new QLabel(layers);
    ImageLayersOrder->setObjectName(QStringLiteral("ImageLayersOrder"));
    ImageLayersOrder->setFixedSize(150, 100);
    l->addWidget(ImageLayersOrder, 1, 1, 3, 1);
    // A second handler on the same list: the one from combo() stores the position, and this one
    // redraws the picture.
    connect(order, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmHardwareConfig::showLayerOrder);

    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(alpha);
    layout->addWidget(layers, 0, Qt::AlignTop);
    return tab;
}

QWidget* frmHardwareConfig::touchTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(check("CheckEnableTSC", QStringLiteral("Enable Touch Screen Controller"), tab,
                            &HardwareConfigRecord::EnableTSC));
    auto* frame = new QGroupBox(QStringLiteral("Resistive 4W/5W Touch Screen"), tab);
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Touch Threshold (0-255)"), frame), 0, 0);
    g->addWidget(numberBox("txtTouchThres", frame, 3), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Default = 197"), frame), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Touch Sensitivity (0-10)"), frame), 1, 0);
    g->addWidget(numberBox("txtTouchSens", frame, 2), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Default = 4"), frame), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("PenUp Delay (0-255)"), frame), 2, 0);
    g->addWidget(numberBox("txtPenUpDelay", frame), 2, 1);
    // The stored number counts steps of 240 microseconds, so the default of 4 means 960
    // microseconds.
    g->addWidget(new QLabel(QStringLiteral("x 240 usec. Default = 4"), frame), 2, 2);
    layout->addWidget(frame);
    layout->addStretch();
    return tab;
}

// Fills every control for a newly opened window. The working copy has to be loaded first, because
// the lists, boxes and colours below are shown from it.
void frmHardwareConfig::loadControls() {
    LoadHardwareConfigEdit(d_);
    // The project's settings as this window last took them over. followModule passes them to
    // FollowModuleChange, so they must be recorded here before any module change can arrive.
    taken_ = d_.HardwareConfig;
    showLists();
    for (int i = 0; i < HardwareBoxCount; ++i) showBox(static_cast<HardwareBox>(i));
    for (const ColorBinding& c : colors_) showColor(c);
    showModule();
}

// Brings the window in line with a new module. Only the boxes that FollowModuleChange returns are
// written again; the others may hold typed text that exists nowhere but in the control, and
// showing them would erase it.
void frmHardwareConfig::followModule() {
    const std::vector<HardwareBox> boxes = FollowModuleChange(d_, taken_);
    // Renewed after each change, so that the next one starts from the settings as they are now and
    // not as they were when the window opened.
    taken_ = d_.HardwareConfig;
    // Lists and check boxes write into the working copy at once, so showing it again loses nothing.
    showLists();
    for (const HardwareBox box : boxes) showBox(box);
    showModule();
}

void frmHardwareConfig::showLists() {
    // Copy first: setting a control runs its handler, which writes into the working copy.
    const HardwareConfigRecord edit = d_.HardwareConfigEdit;
    for (const ComboBinding& c : combos_) {
        // The field function needs a record it could write to, while `edit` is const and must stay
        // as it was, so it reads from a copy.
        HardwareConfigRecord copy = edit;
        const int value = c.field(copy);
        // A value outside the list selects nothing: in a list of five, 0 to 4 are shown and 5 or
        // -1 gives an empty list.
        c.combo->setCurrentIndex(value >= 0 && value < c.combo->count() ? value : -1);
    }
    for (const CheckBinding& c : checks_) c.box->setChecked(edit.*c.field != 0);
    // Undoes what the handlers wrote while the controls were being set. A check box field holding
    // 2, for instance, would have turned into 1 merely by being shown.
    d_.HardwareConfigEdit = edit;
    // Called directly because the list sends no signal when its position stays the same, and the
    // picture would then not be drawn on a first load with an unchanged position.
    showLayerOrder(findChild<QComboBox*>(QStringLiteral("ComboLayerMode"))->currentIndex());
}

// Puts one field into its text box. The rule supplies the control's name and tells whether the 16
// bits are a number or a pattern.
void frmHardwareConfig::showBox(HardwareBox box) {
    const HardwareBoxRule& rule = HardwareBoxRuleOf(box);
    const std::int16_t value = HardwareBoxField(d_, box);
    // A bit pattern is shown without a sign, so a stored -1 appears as 65535 and -32768 as 32768.
    // Any other field shows its signed value, and -1 stays -1.
    const int shown = rule.bitPattern ? static_cast<int>(static_cast<std::uint16_t>(value)) : value;
    findChild<QLineEdit*>(QString::fromLatin1(rule.control))->setText(QString::number(shown));
}

// Reads from the module settings and the LCD size and not from the working copy, so it can run
// again after a module change without disturbing an edit.
void frmHardwareConfig::showModule() {
    txtPartNumber_->setText(Ansi::toUnicode(d_.ModuleSettings.PartNumber));
    txtWidth_->setText(QString::number(d_.LcdWidth));
    txtHeight_->setText(QString::number(d_.LcdHeight));
    const int touch = d_.ModuleSettings.TouchType;
    // A touch type without an entry, such as 5 here, leaves the list empty instead of showing a
    // wrong panel.
    comboTPType_->setCurrentIndex(touch >= 0 && touch < comboTPType_->count() ? touch : -1);
}

void frmHardwareConfig::showColor(const ColorBinding& c) {
    const float colour = d_.HardwareConfigEdit.*c.field;
    QtColorControls::showColor(colour, c.button, c.red, c.green, c.blue);
}

// Lets the user choose a colour, starting from the one in the working copy, and stores the choice
// there at once, so OK has nothing to collect for colours.
void frmHardwareConfig::pickColor(const ColorBinding& c) {
    // The field is a float, so it is rounded to a whole number before it becomes the starting
    // colour.
    const auto start = static_cast<std::uint32_t>(RoundColor(d_.HardwareConfigEdit.*c.field));
    const auto chosen = d_.ui->pickColor(start);
    // No choice leaves the field and its labels as they were.
    if (!chosen) return;
    // A float holds whole numbers up to 16777216 exactly, so a 24-bit colour loses nothing here.
    d_.HardwareConfigEdit.*c.field = static_cast<float>(*chosen);
    showColor(c);
}

void frmHardwareConfig::showLayerOrder(int index) {
    // effectsTab creates this label, so the picture can be drawn only after that tab is built.
    if (ImageLayersOrder) ImageLayersOrder->setPixmap(layerOrderPicture(index));
}

void frmHardwareConfig::cmdApply_Click() {
    // Each text sits at the number of its HardwareBox, which is how CommitHardwareConfig can tell
    // the boxes apart. Texts are passed as typed, with no conversion here.
    std::array<QString, HardwareBoxCount> texts;
    for (int i = 0; i < HardwareBoxCount; ++i) {
        const HardwareBoxRule& rule = HardwareBoxRuleOf(static_cast<HardwareBox>(i));
        texts[static_cast<std::size_t>(i)] = findChild<QLineEdit*>(QString::fromLatin1(rule.control))->text();
    }
    const QString message = CommitHardwareConfig(d_, texts);
    // A message means the settings were not accepted as typed. The window stays open with the text
    // still in its boxes, so the user can correct it and press OK again.
    if (!message.isEmpty()) {
        d_.ui->message(message);
        return;
    }
    // Sent only after a commit without a message, and before close(), which comes last because it
    // leads to the window's deletion.
    emit d_.events.mainWindowChanged();
    close();
}
