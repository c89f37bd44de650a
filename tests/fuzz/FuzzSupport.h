#pragma once
// What every fuzz target shares: the application object, a scratch folder laid out like a program
// folder with a project and its res folder, and the oracle checks.
//
// A target is one file fuzz_<name>.cpp that defines
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
//   void pextaFuzzSeeds(const QString& folder); // writes the target's seed inputs into `folder`
// and may define LLVMFuzzerInitialize. See README.md.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

// Creates the (offscreen) application once; every target calls it before touching Qt.
void ensureApplication();

// A folder of the process's own, made once: "<root>/" holds Options.inc, Hardware.inc and LCD.inc as
// the build installs them; "<root>/project/" is a project folder with an empty "res/". Good resource
// files lie outside the res folder ("<root>/outside.pxf" with glyphs for font ID 0, "<root>/outside.bmp",
// "<root>/project/outside.bmp"): a target checks that nothing is ever read from them.
QString root();
QString projectFolder();
QString resFolder();

QByteArray bytesOf(const std::uint8_t* data, std::size_t size);
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// Removes every file of the res folder.
void clearResFolder();

// Writes a seed file "<folder>/<name>".
void writeSeed(const QString& folder, const QString& name, const QByteArray& bytes);

// An oracle failed: prints what and aborts, so libFuzzer (or the replay) reports the input.
[[noreturn]] void fail(const char* what, const char* file, int line);

} // namespace FuzzSupport

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) FuzzSupport::fail(#condition, __FILE__, __LINE__);                                 \
    } while (false)

void pextaFuzzSeeds(const QString& folder);
