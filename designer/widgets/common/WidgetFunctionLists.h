#pragma once
// The function lists that the property dialogs offer on their "Functions" tab: ObjectFunctionList
// entry n is the text of FunctionCode n ("0 - None"); the first empty entry ends the list.
#include <string>
#include <vector>

struct Designer;

// "0 - None": TextBox, PictureBox, Shape, Image.
void BuildDefaultFunctionList(Designer& d);
// "0 - None", "1 - Link To AINx": BarGraph, NumberBox, Needle, Chart.
void BuildFunctionCodeList(Designer& d);
// The Button's 18 actions.
void BuildButtonFunctionList(Designer& d);
// "0 - None", "1 - Link To PWMx": Slider.
void BuildSliderFunctionList(Designer& d);

// The entries of ObjectFunctionList up to its first empty one.
std::vector<std::string> FunctionListEntries(const Designer& d);
