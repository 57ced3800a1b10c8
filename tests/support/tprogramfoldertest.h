#pragma once
// A test with a program folder of its own in a temporary folder, its settings file there, and a
// writable copy of the small two-movie database (Films.FIL) that the window tests open.
#include "tconfiguration.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TProgramFolderTest : public testing::Test
{
protected:
    void SetUp() override;

    QTemporaryDir dir;
    TConfiguration settings;
    QString database;
};
