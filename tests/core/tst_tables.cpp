/*
 * Fills a Designer's screen and widget tables by hand, runs the free functions that search, count,
 * select, clear and delete records or mirror them in a project tree, and compares tables and tree
 * with expected values. A record is put in use by giving it a name, and the tree finds its node by
 * the key stored beside that name. The tables are the source for the tree, so a test fills a
 * record before it adds or renames the node. Each test builds a Designer of its own, so no state
 * passes from one to the next.
 */
#include "core/Designer.h"
#include "core/TreeNodes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Gives the slot the fields that the name, count and tree tests read, with a key derived from form
// and slot. Other fields keep what they held, and the form itself is not put in use.
void useWidget(Designer& d, int form, int slot, const std::string& name, int kind = Kind::Button) {
    auto& w = d.Widget(form, slot);
    w.Name = name;
    w.Kind = static_cast<std::int16_t>(kind);
    w.Index = static_cast<std::int16_t>(slot);
    w.TreeKey = WidgetKey(form, slot);
}

// The key comes from the form index, so a test that wants a repeated key must overwrite it after
// this call.
void useScreen(Designer& d, int form, const std::string& name, int type = Layer::Screen) {
    auto& s = d.ScreenTable[form];
    s.Name = name;
    s.ID = static_cast<std::int16_t>(form);
    s.Type = static_cast<std::int16_t>(type);
    s.Key = ScreenKey(form);
}
} // namespace

class TestTables : public QObject {
    Q_OBJECT
private slots:
    void storageOrderPutsFormIndexFastest() {
        auto d = std::make_unique<Designer>();
        d->Widget(5, 0).Name = "a";
        d->Widget(0, 1).Name = "b";
        d->Widget(63, 63).Name = "c";
        // The stored position is form + 64 * slot: (5, 0) gives 5, (0, 1) gives 64 and (63, 63)
        // gives 63 + 4032 = 4095. Swapping the two factors would still pass for (63, 63), which is
        // why the first two are here.
        QCOMPARE(d->WidgetTable.stored(5).Name, std::string("a"));
        QCOMPARE(d->WidgetTable.stored(64).Name, std::string("b"));
        QCOMPARE(d->WidgetTable.stored(4095).Name, std::string("c"));
        QCOMPARE(WidgetTableType::storageIndex(3, 2), 3 + 64 * 2);
    }

    void freeSlots() {
        auto d = std::make_unique<Designer>();
        QCOMPARE(FindFreeScreenSlot(*d), 0);
        for (int f = 0; f < MaxScreens; ++f) useScreen(*d, f, "S" + std::to_string(f));
        // A full table is reported as -1, since 0 is a valid slot.
        QCOMPARE(FindFreeScreenSlot(*d), -1);

        for (int w = 0; w < MaxWidgets; ++w) useWidget(*d, 2, w, "W" + std::to_string(w));
        // Form 2 is full while form 3 is untouched, so the search must stay within the form it is
        // given.
        QCOMPARE(FindFreeWidgetSlot(*d, 2), -1);
        QCOMPARE(FindFreeWidgetSlot(*d, 3), 0);

        for (int w = 0; w < 5; ++w) useWidget(*d, 4, w, "X" + std::to_string(w));
        // Emptying the name is enough to free the slot, although kind, index and key stay behind.
        // Slots 5 and up are free as well, so the answer 3 shows that the lowest free slot wins.
        d->Widget(4, 3).Name.clear();
        QCOMPARE(FindFreeWidgetSlot(*d, 4), 3);

        // Forms outside the table find nothing.
        QCOMPARE(FindFreeWidgetSlot(*d, -1), -1);
        QCOMPARE(FindFreeWidgetSlot(*d, 64), -1);
    }

    void namesAreExactAndPerForm() {
        auto d = std::make_unique<Designer>();
        useScreen(*d, 0, "Screen_0");
        useWidget(*d, 1, 0, "Button_0");
        // The same name is looked up on two forms: form 0 lacks it, form 1 has it.
        QCOMPARE(WidgetNameExists(*d, "Button_0", 0), VbFalse);
        QCOMPARE(WidgetNameExists(*d, "Button_0", 1), VbTrue);
        QCOMPARE(WidgetNameExists(*d, "button_0", 1), VbFalse);
        // A trailing blank makes a different name; nothing is trimmed before the comparison.
        QCOMPARE(WidgetNameExists(*d, "Button_0 ", 1), VbFalse);
        // Form 99 lies outside the table and counts as having no such name.
        QCOMPARE(WidgetNameExists(*d, "Button_0", 99), VbFalse);
        QCOMPARE(ScreenNameExists(*d, "Screen_0"), VbTrue);
        QCOMPARE(ScreenNameExists(*d, "screen_0"), VbFalse);
    }

    void clearingEmptiesNamesOnly() {
        auto d = std::make_unique<Designer>();
        useScreen(*d, 1, "Win");
        useWidget(*d, 1, 7, "Slider_7", Kind::Slider);
        // These values are planted so that the checks below can tell an emptied name from a record
        // reset as a whole.
        d->Widget(1, 7).Left = 33;
        d->ScreenTable[1].Width = 200;
        ClearProjectTables(*d);
        QVERIFY(!d->ScreenTable[1].used());
        QVERIFY(!d->Widget(1, 7).used());
        QCOMPARE(d->Widget(1, 7).Left, std::int16_t(33));
        QCOMPARE(d->Widget(1, 7).Kind, std::int16_t(Kind::Slider));
        QCOMPARE(d->ScreenTable[1].Width, std::int16_t(200));
    }

    void selection() {
        auto d = std::make_unique<Designer>();
        useWidget(*d, 0, 0, "a");
        useWidget(*d, 0, 1, "b");
        useWidget(*d, 1, 0, "c");
        d->Widget(0, 1).Selected = 1; // a value other than 0 or -1 is left alone
        d->CurrentScreen = 0;
        // Works on the current form, here 0: a Selected of 0 becomes VbTrue, while the widget on
        // form 1 stays as it was.
        SelectScreenWidgets(*d);
        QCOMPARE(d->Widget(0, 0).Selected, VbTrue);
        QCOMPARE(d->Widget(0, 1).Selected, std::int16_t(1));
        QCOMPARE(d->Widget(1, 0).Selected, VbFalse);
        // The flag and the mark on form 1 are set by hand, so that the next call has a flag to
        // drop and a widget of another form to leave alone.
        d->Editor.SelectionActive = true;
        d->Widget(1, 0).Selected = VbTrue;
        DeselectScreenWidgets(*d);
        QVERIFY(!d->Editor.SelectionActive);
        QCOMPARE(d->Widget(0, 0).Selected, VbFalse);
        QCOMPARE(d->Widget(1, 0).Selected, VbTrue);
        // Unlike the call before it, this one reaches widgets outside the current form.
        DeselectAllWidgets(*d);
        QCOMPARE(d->Widget(1, 0).Selected, VbFalse);

        // A stale current form never indexes outside the table.
        d->CurrentScreen = 300;
        // There is nothing to compare here; the test passes if both calls return with a form index
        // of 300.
        SelectScreenWidgets(*d);
        DeselectScreenWidgets(*d);
    }

    void counts() {
        auto d = std::make_unique<Designer>();
        useScreen(*d, 0, "Screen_0");
        useScreen(*d, 5, "Screen_5");
        useWidget(*d, 0, 0, "a");
        useWidget(*d, 0, 9, "b");
        // Forms 0 and 5 and slots 0, 9 and 63 leave gaps, so a count that stopped at the first
        // unused record would come out too low.
        useWidget(*d, 5, 63, "c");
        QCOMPARE(CountScreens(*d), 2);
        QCOMPARE(CountUsedScreens(*d), 2);
        QCOMPARE(CountAllWidgets(*d), 3);
        // Counting also stores its result in the form's record: the planted 12 must be replaced by
        // 0 even though form 7 is unused.
        d->ScreenTable[7].WidgetCount = 12;
        QCOMPARE(CountScreenWidgets(*d, 7), 0);
        QCOMPARE(d->ScreenTable[7].WidgetCount, std::int16_t(0));
        QCOMPARE(CountScreenWidgets(*d, 0), 2);
        QCOMPARE(d->ScreenTable[0].WidgetCount, std::int16_t(2));
    }

    void treeFollowsTables() {
        auto d = std::make_unique<Designer>();
        ProjectTree& tree = d->Tree;
        AddProjectRootNode(tree);
        useScreen(*d, 0, "Screen_0");
        AddScreenNode(*d, tree, 0);
        useWidget(*d, 0, 2, "Button_2", Kind::Button);
        AddWidgetNode(*d, tree, 0, 2);

        // Node numbers start at 1 and follow the order of adding: root, form, widget.
        QCOMPARE(tree.count(), 3);
        QCOMPARE(tree.node(1).Key, std::string("Project"));
        QCOMPARE(tree.node(1).Image, TreeImage::Project);
        QCOMPARE(tree.node(1).ForeColor, TreeColor::Blue);
        const TreeNode* form = tree.find("Scr0");
        QVERIFY(form);
        QCOMPARE(form->Tag, std::string("Scr"));
        QCOMPARE(form->Image, TreeImage::Screen);
        // The form node keeps the mark from its own adding, as adding a widget does not clear
        // marks. Adding another form does, as checked further down.
        QCOMPARE(form->BackColor, TreeColor::Cyan);
        const TreeNode* widget = tree.find("Scr0Wid2");
        QVERIFY(widget);
        QCOMPARE(widget->ParentKey, std::string("Scr0"));
        QCOMPARE(widget->Image, 2);
        QCOMPARE(widget->BackColor, TreeColor::White);
        QCOMPARE(widget->Tag, std::string("Wid"));

        // Adding twice is harmless.
        AddWidgetNode(*d, tree, 0, 2);
        QCOMPARE(tree.count(), 3);

        // A Window2 form keeps its image through a rename.
        useScreen(*d, 3, "Window2_3", Layer::Window2);
        AddScreenNode(*d, tree, 3);
        QCOMPARE(tree.find("Scr3")->Image, TreeImage::Window2);
        QCOMPARE(tree.find("Scr0")->BackColor, TreeColor::White); // marks cleared by the add
        // The table is changed first because the rename copies the name from there to the node and
        // to the main window's label.
        d->ScreenTable[3].Name = "Popup";
        RenameScreenNode(*d, tree, 3);
        QCOMPARE(tree.find("Scr3")->Text, std::string("Popup"));
        QCOMPARE(tree.find("Scr3")->Image, TreeImage::Window2);
        QCOMPARE(d->Main.lblScreenName, QStringLiteral("Popup"));

        MarkWidgetNode(tree, "Scr0Wid2");
        QCOMPARE(tree.find("Scr0Wid2")->BackColor, TreeColor::Yellow);
        ClearNodeMarks(tree);
        for (int i = 1; i <= tree.count(); ++i) QCOMPARE(tree.node(i).BackColor, TreeColor::White);

        // Removing a form removes its widgets; a later widget removal finds nothing.
        RemoveScreenNode(*d, tree, 0);
        QVERIFY(!tree.contains("Scr0Wid2"));
        RemoveWidgetNode(*d, tree, 0, 2);
        QCOMPARE(tree.count(), 2);

        // A rebuild adds only what is missing.
        RebuildProjectTree(*d, tree);
        // Root and Scr3 are still there, and Scr0 and Scr0Wid2 are added again, which makes 2 + 2
        // = 4.
        QCOMPARE(tree.count(), 4);
        QVERIFY(tree.contains("Scr0Wid2"));
    }

    // A damaged project can name a key twice: the rebuild keeps the first node of each key, whether the
    // repeat is in the middle of a form or its last record, and a form left out takes its widgets with it.
    void rebuildKeepsTheFirstNodeOfAKey() {
        auto d = std::make_unique<Designer>();
        useScreen(*d, 0, "Screen_0");
        useWidget(*d, 0, 0, "a");
        useWidget(*d, 0, 1, "b");
        // The repeat in the middle of a form: slot 1 takes the key of slot 0, so "b" gets no node
        // while "c" after it still does.
        d->Widget(0, 1).TreeKey = WidgetKey(0, 0);
        useWidget(*d, 0, 2, "c");
        useScreen(*d, 1, "Screen_1");
        // Form 1 repeats the key of form 0 and is left out. Its widget "d" has a key of its own,
        // yet must go too, or it would hang under a form that is not its own.
        d->ScreenTable[1].Key = ScreenKey(0);
        useWidget(*d, 1, 0, "d");
        useScreen(*d, 2, "Screen_2");
        useScreen(*d, 3, "Screen_3");
        useWidget(*d, 3, 0, "e");
        useWidget(*d, 3, 1, "f");
        // The repeat in the last record of a form, with a key first used on another form: keys are
        // unique across the tree.
        d->Widget(3, 1).TreeKey = WidgetKey(0, 2);
        // The spy must exist before the rebuild, since it records signals only from its
        // construction on.
        QSignalSpy shown(&d->Tree, &ProjectTree::nodeMadeVisible);

        // No root was added beforehand, so the rebuild has to supply the "Project" node as well.
        RebuildProjectTree(*d, d->Tree);
        const ProjectTree& tree = d->Tree;
        QStringList keys;
        for (int i = 1; i <= tree.count(); ++i) keys << QString::fromStdString(tree.node(i).Key);
        QCOMPARE(keys, QStringList({"Project", "Scr0", "Scr0Wid0", "Scr0Wid2", "Scr2", "Scr3", "Scr3Wid0"}));
        QCOMPARE(tree.find("Scr0")->Text, std::string("Screen_0"));
        QCOMPARE(tree.find("Scr0Wid0")->Text, std::string("a"));
        QCOMPARE(tree.find("Scr0Wid2")->Text, std::string("c"));
        QCOMPARE(tree.find("Scr0Wid2")->ParentKey, std::string("Scr0"));
        QVERIFY(!tree.contains("Scr1Wid0"));
        // The last node of each form kept is made visible, as adding them one by one does.
        QStringList shownKeys;
        for (const auto& signal : shown) shownKeys << signal.at(0).toString();
        QCOMPARE(shownKeys, QStringList({"Scr0Wid2", "Scr2", "Scr3Wid0"}));
    }

    void deleteAllScreens() {
        auto d = std::make_unique<Designer>();
        AddProjectRootNode(d->Tree);
        useScreen(*d, 0, "Screen_0");
        useScreen(*d, 2, "Screen_2");
        useWidget(*d, 0, 0, "a");
        useWidget(*d, 2, 5, "b");
        RebuildProjectTree(*d, d->Tree);
        // One root, two forms and one widget on each make 1 + 2 + 2 = 5.
        QCOMPARE(d->Tree.count(), 5);
        DeleteAllScreens(*d, d->Tree);
        // The root survives, while the tables are emptied along with the tree.
        QCOMPARE(d->Tree.count(), 1);
        QCOMPARE(CountScreens(*d), 0);
        QCOMPARE(CountAllWidgets(*d), 0);
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
