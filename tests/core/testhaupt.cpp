// The main of the core tests: the C library's locale is taken from the environment,
// as Qt takes it when the window starts, so a run under LANG=de_DE.UTF-8 sees the
// decimal comma the program would see on a German desktop.

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
