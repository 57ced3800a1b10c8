#include "tbackupform.h"
#include "tscriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString NotEmptyQuestion = QStringLiteral(
    "Le dossier de sauvegarde n'est pas vide. Souhaitez-vous continuer ?\r\nATTENTION : Tout le contenu de ce "
    "dossier sera irrémédiablement effacé");

TEST(BackupFormTest, OkLeavesAnEmptyExistingFolderOrStaysOpen)
{
    QTemporaryDir dir;
    // The emptied folder goes to a trash inside the test's folder.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("share")).toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", savedDataHome); });
    TScriptedPrompts prompts;
    TBackupForm form(dir.path() + QLatin1Char('/'), prompts);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sauvegarder les bases de données"));

    // A new folder is created with its parents.
    const QString fresh = dir.filePath(QStringLiteral("a/b"));
    form.folderBox()->setText(fresh);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(fresh).isDir());

    // A folder with contents: No keeps the dialog and the files.
    QFile file(fresh + QStringLiteral("/kept.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    form.setResult(QDialog::Rejected);
    prompts.expect({TPromptAnswer::No});
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(prompts.texts().last(), NotEmptyQuestion);

    // Yes: the folder comes back empty.
    prompts.expect({TPromptAnswer::Yes});
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(file.exists());
    EXPECT_TRUE(QFileInfo(fresh).isDir());

    // An empty text cannot be created.
    form.setResult(QDialog::Rejected);
    form.folderBox()->clear();
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(prompts.texts().last(),
              QStringLiteral("La création du dossier de sauvegarde est impossible. Opération annulée."));
    EXPECT_FALSE(prompts.answersLeft());
}

} // namespace
