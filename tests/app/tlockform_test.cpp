/*
 * Checks the lock configuration dialog against the settings it edits, then the main window's lock
 * command. Four dialogs are opened in turn on the same settings: a first save, a lock, a new
 * password and an emptied password. Each dialog lives in its own scope, so it is gone before the
 * settings are checked. The main window test only flips the active lock and refreshes the status.
 */
#include "tconfiguration.h"
#include "tlockform.h"
#include "tmain.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LockFormTest, SauverStoresWithoutLockingAndVerrouillerLocks)
{
    TConfiguration settings;
    {
        TLockForm form(settings);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Configuration des verrouillages"));
        QTest::keyClicks(form.edtPassword, QStringLiteral("secret"));
        QTest::keyClicks(form.edtConfirmation, QStringLiteral("secre"));
        // The save button stays disabled while the confirmation differs from the password.
        EXPECT_FALSE(form.btnSave->isEnabled()) << "a confirmation that differs stores nothing";
        QTest::keyClicks(form.edtConfirmation, QStringLiteral("t"));
        form.chkMovieDatabase->setChecked(true);
        form.chkPrint->setChecked(true);
        form.chkAutomaticLock->setChecked(false);
        QTest::mouseClick(form.btnSave, Qt::LeftButton);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    // Saving stores the boxes and the password but leaves the lock off. Only the lock button turns
    // it on.
    EXPECT_FALSE(settings.LockActive);
    EXPECT_TRUE(settings.LockMovieDatabase);
    EXPECT_TRUE(settings.LockPrint);
    EXPECT_FALSE(settings.LockArtistDatabase);
    EXPECT_FALSE(settings.LockAutomaticLock);
    EXPECT_TRUE(settings.checkLockPassword(QStringLiteral("secret")));
    // The stored value does not hold the password as plain text.
    EXPECT_FALSE(settings.LockPassword.contains(QStringLiteral("secret")));

    {
        // The stored password stays when the boxes are left alone.
        TLockForm form(settings);
        EXPECT_TRUE(form.chkMovieDatabase->isChecked());
        // With a password stored, the masked box is not empty on opening, and leaving it alone
        // keeps that password.
        EXPECT_FALSE(form.edtPassword->text().isEmpty());
        QTest::mouseClick(form.btnLock, Qt::LeftButton);
    }
    EXPECT_TRUE(settings.LockActive);
    EXPECT_TRUE(settings.checkLockPassword(QStringLiteral("secret")));

    {
        // Typing into the masked boxes starts a new password.
        TLockForm form(settings);
        QTest::keyClicks(form.edtPassword, QStringLiteral("neuf"));
        QTest::keyClicks(form.edtConfirmation, QStringLiteral("neuf"));
        QTest::mouseClick(form.btnSave, Qt::LeftButton);
    }
    EXPECT_TRUE(settings.checkLockPassword(QStringLiteral("neuf")));
    EXPECT_TRUE(settings.LockActive) << "Sauver leaves an active lock as it is";

    {
        // Emptying both boxes removes the password.
        TLockForm form(settings);
        for (QLineEdit *box : {form.edtPassword, form.edtConfirmation}) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
        }
        QTest::mouseClick(form.btnSave, Qt::LeftButton);
    }
    EXPECT_FALSE(settings.hasLockPassword());
}

TEST(LockFormTest, MainWindowOffersTheLockOnlyWhileNoLockIsActive)
{
    QTemporaryDir dir;
    TConfiguration settings;
    // Both the program folder and the settings file lie in the temporary directory.
    settings.setUpProgram(dir.path());
    settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
    TMain window(settings);
    window.refreshStatus();
    EXPECT_TRUE(window.action(QStringLiteral("actFileLockDatabases"))->isEnabled());
    settings.LockActive = true;
    window.refreshStatus();
    // The lock command is disabled once a lock is active and the status has been refreshed.
    EXPECT_FALSE(window.action(QStringLiteral("actFileLockDatabases"))->isEnabled());
}

} // namespace
