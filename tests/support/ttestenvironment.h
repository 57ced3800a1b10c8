#pragma once
// The environment of every test program, set by its main before the application object exists,
// so that a program started by hand runs as under CTest, and the programs a test starts inherit
// it: the French locale, the offscreen platform, and a font configuration of the suite's own that
// offers only the font of tests/fixtures/fonts, so that texts measure and draw the same whatever
// fonts the machine has.
namespace TTestEnvironment {
void apply();
} // namespace TTestEnvironment
