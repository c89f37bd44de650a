#pragma once
// The messages the Build window shows for the stages' results. Texts are Windows-1252 bytes (the
// resource names are), to be converted at the window's edge.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view RunTimeErrorMessage = " Run Time Error has occured!";

// The message of a check's result code and failing name; empty for 0 (and for audio code 8, which
// lets the build go on without audio). An unknown code gives the run-time error message.
std::string BitmapCheckMessage(std::int16_t code, const std::string& name);
std::string FontCheckMessage(std::int16_t code, const std::string& name);
std::string AudioCheckMessage(std::int16_t code, const std::string& name);
// The message of a bitmap compile that failed: the file still being written (code 9), else the run-time
// error message.
std::string BitmapCompileMessage(std::int16_t code, const std::string& name);
// The status while the build waits for a bitmap file changed a moment ago to keep its stamp.
std::string BitmapWaitStatus(const std::string& name);
