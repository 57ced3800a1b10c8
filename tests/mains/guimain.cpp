/*
 * Runs every registered test under a QApplication, with the test environment applied first and
 * unanswered modal dialogs made to fail.
 */
#include "tmodaldialogs.h"
#include "ttestenvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TTestEnvironment::apply();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    TModalDialogs::failUnansweredDialogs();
    return RUN_ALL_TESTS();
}
