#pragma once
// Keeps the project tree in step with ScreenTable and WidgetTable.
#include "core/Kinds.h"

#include <string>

struct Designer;
class ProjectTree;

// Image list of the tree: 1 BarGraph .. 10 Needle (the object toolbar's order), then the three form
// layers and the project. A kind whose toolbar button comes after the tenth takes the numbers after the
// project, so that the pictures already there keep theirs.
namespace TreeImage {
inline constexpr int KindsBeforeForms = 10;
inline constexpr int Screen = 11;
inline constexpr int Window1 = 12;
inline constexpr int Window2 = 13;
inline constexpr int Project = 14;
// The picture of object toolbar button 1, 2, ...; 0 for a number below 1.
constexpr int forToolbarButton(int button) {
    if (button < 1) return 0;
    return button <= KindsBeforeForms ? button : Project + (button - KindsBeforeForms);
}
// How many pictures the list holds: up to the project's, or up to the last kind's after it.
inline constexpr int Count = forToolbarButton(Kind::WidgetCount) > Project
                                 ? forToolbarButton(Kind::WidgetCount)
                                 : Project;
int forKind(const Designer& d, int kind); // its toolbar button's picture; 0 for a code that is not a kind
int forLayer(int type);                   // 0 for a type that is not a layer
} // namespace TreeImage

inline constexpr const char* ProjectRootKey = "Project";

void AddProjectRootNode(ProjectTree& tree);
void AddScreenNode(Designer& d, ProjectTree& tree, int form);
void AddWidgetNode(Designer& d, ProjectTree& tree, int form, int widget);
void RemoveScreenNode(Designer& d, ProjectTree& tree, int form);
void RemoveWidgetNode(Designer& d, ProjectTree& tree, int form, int widget);
void RenameScreenNode(Designer& d, ProjectTree& tree, int form);
void RenameWidgetNode(Designer& d, ProjectTree& tree, int form, int widget);
void MarkScreenNode(ProjectTree& tree, const std::string& key);
void MarkWidgetNode(ProjectTree& tree, const std::string& key);
void ClearNodeMarks(ProjectTree& tree);
// The whole tree anew from the tables, in one step (one `cleared` announcement, not one per node): the
// root, each used form and its widgets, none marked; every form that has widgets is opened and the
// last node is made visible, as adding the nodes one by one leaves them.
void RebuildProjectTree(Designer& d, ProjectTree& tree);
