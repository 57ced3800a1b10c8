#include "tcodec.h"
#include "tconfiguration.h"
#include "texportform.h"
#include "tfixtures.h"
#include "timportform.h"
#include "tmain.h"
#include "tmodaldialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TModalDialogs::whenOpen;

// Picks the file in the next file dialog, then runs `then`.
void chooseFile(const QString &path, std::function<void()> then = {})
{
    whenOpen<QFileDialog>([path, then](QFileDialog &dialog) {
        if (then)
            then();
        // The name box has the focus: the path is typed there, as a user would.
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

// Answers the next message box with the button of that caption, keeping its text.
void answerBox(const QString &caption, QStringList *texts, std::function<void()> then = {})
{
    whenOpen<QMessageBox>([caption, texts, then](QMessageBox &box) {
        if (texts)
            texts->append(box.text());
        if (then)
            then();
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
    });
}

void click(QWidget &dialog, const char *name)
{
    auto *button = dialog.findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// In the wizard's mapping page: the field of that title takes the column.
void map(TImportForm &form, const QString &title, int column)
{
    auto *fields = form.findChild<QListWidget *>(QStringLiteral("lstFields"));
    auto *columns = form.findChild<QListWidget *>(QStringLiteral("lstColumns"));
    fields->setCurrentItem(fields->findItems(title, Qt::MatchExactly).value(0));
    QListWidgetItem *item = columns->item(column);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, columns->visualItemRect(item).center());
}

class ExchangeCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings.setUpProgram(dir.path());
        settings.settingsFile = dir.filePath(QStringLiteral("Vidorama.ini"));
        database = dir.filePath(QStringLiteral("Films.FIL"));
        QFile::copy(TFixtures::path(QStringLiteral("movies-v7.fil")), database);
        text = dir.filePath(QStringLiteral("films.txt"));
        TFixtures::writeBytes(text, "Titre;Nom\r\nAlien;Scott\r\nBrazil;Gilliam\r\n");
    }

    QStringList titles(TMain &window)
    {
        QStringList result;
        for (const auto &movie : window.catalogue().movies)
            result.append(movie->Title());
        return result;
    }

    QTemporaryDir dir;
    TConfiguration settings;
    QString database;
    QString text;
};

TEST_F(ExchangeCommandsTest, TheWizardThroughItsFourStepsReplacesTheMovies)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    QStringList texts;
    std::vector<int> steps;
    chooseFile(text, [&] {
        answerBox(QStringLiteral("&Oui"), &texts, [&] {
            whenOpen<TImportForm>([&](TImportForm &form) {
                steps.push_back(form.step());
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Importation - Etape 1 sur 3"));
                form.findChild<QRadioButton *>(QStringLiteral("rbDelimited"))->setChecked(true);
                form.findChild<QAbstractButton *>(QStringLiteral("speFirstLine"));
                click(form, "btnNext");
                steps.push_back(form.step());
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Importation - Etape 2 sur 3"));
                form.findChild<QCheckBox *>(QStringLiteral("cbxSemicolon"))->setChecked(true);
                click(form, "btnPrevious");
                steps.push_back(form.step());
                click(form, "btnNext");
                click(form, "btnNext");
                steps.push_back(form.step());
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Importation - Etape 3 sur 3"));
                auto *columns = form.findChild<QListWidget *>(QStringLiteral("lstColumns"));
                ASSERT_EQ(columns->count(), 3);
                EXPECT_EQ(columns->item(0)->text(), QStringLiteral("<Champ ignoré>"));
                EXPECT_EQ(columns->item(1)->text(), QStringLiteral("Colonne 1 (Titre, Alien, Brazil,  ...)"));
                map(form, QStringLiteral("Titre"), 1);
                map(form, QStringLiteral("Nom du réalisateur"), 2);
                click(form, "btnFinish");
            });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    EXPECT_EQ(steps, std::vector<int>({0, 1, 0, 3}));
    EXPECT_EQ(texts, QStringList{QStringLiteral("Voulez-vous effacer la base de film actuelle (ainsi que les prêts qui "
                                                "leurs sont associés) avant de continuer ?")});
    EXPECT_EQ(titles(window), QStringList({QStringLiteral("Titre"), QStringLiteral("Alien"), QStringLiteral("Brazil")}))
        << "the header line was imported too: the first line to import stayed 1";
    EXPECT_EQ(window.catalogue().movies.at(1)->LastName(), QStringLiteral("Scott"));
    EXPECT_TRUE(settings.databaseModified);
}

TEST_F(ExchangeCommandsTest, CancellingTheWizardAfterYesToTheClearingQuestionKeepsTheDatabase)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QStringList before = titles(window);
    ASSERT_EQ(before.size(), 2);
    chooseFile(text, [&] {
        answerBox(QStringLiteral("&Oui"), nullptr, [&] {
            whenOpen<TImportForm>([&](TImportForm &form) { click(form, "btnCancel"); });
        });
    });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    EXPECT_EQ(titles(window), before) << "nothing imported, nothing cleared";
    EXPECT_EQ(settings.MovieDatabase, database);
}

TEST_F(ExchangeCommandsTest, ADocumentOfAnotherKindLeavesTheDatabaseAsItWas)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString xml = dir.filePath(QStringLiteral("autre.xml"));
    TFixtures::writeBytes(xml, "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<ExportProfile Version=\"2.1\"/>");
    QStringList texts;
    chooseFile(xml, [&] { answerBox(QStringLiteral("&Oui"), &texts, [&] { answerBox(QStringLiteral("OK"), &texts); }); });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(1), QStringLiteral("Le fichier XML semble invalide. Opération annulée."));
    EXPECT_EQ(titles(window).size(), 2);
}

TEST_F(ExchangeCommandsTest, ExportsToAnXmlFileAndTheClipboardAndImportsTheDocumentBack)
{
    TMain window(settings);
    window.loadDatabases(database);
    window.show();
    const QString xml = dir.filePath(QStringLiteral("films.xml"));
    whenOpen<TExportForm>([&](TExportForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Exportation de la base des films"));
        EXPECT_EQ(form.currentSettings().separator, TExportSettings::Separator::Semicolon);
        EXPECT_EQ(form.check(), QStringLiteral("Sélectionner les champs à exporter"));
        form.findChild<QRadioButton *>(QStringLiteral("rbXml"))->setChecked(true);
        EXPECT_EQ(form.selectedEntries().size(), 55) << "an XML document holds every field (the four flags labelled)";
        chooseFile(xml);
        click(form, "btnOK");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    const QByteArray document = TFixtures::readBytes(xml);
    EXPECT_TRUE(document.startsWith("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<VidoRama Version=\"1.0\" Name=\"Films\""));
    EXPECT_EQ(document.count("<Movie Id="), 2);

    const QString temp = dir.filePath(QStringLiteral("temp"));
    QDir().mkpath(temp);
    qputenv("TEMP", temp.toLocal8Bit());
    whenOpen<TExportForm>([&](TExportForm &form) {
        form.findChild<QCheckBox *>(QStringLiteral("cbxClipboard"))->setChecked(true);
        EXPECT_FALSE(form.findChild<QPushButton *>(QStringLiteral("btnOK"))->isVisible());
        form.addEntries({QStringLiteral("Titre")});
        click(form, "btnCopy");
    });
    window.action(QStringLiteral("actFileExportMovieDatabase"))->trigger();
    qunsetenv("TEMP");
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Titre;\r\n2001 : l'odyssée de l'espace;\r\nCléo de 5 à 7;\r\n"));
    EXPECT_TRUE(QDir(temp).isEmpty()) << "no file is left behind";

    QStringList texts;
    chooseFile(xml, [&] { answerBox(QStringLiteral("&Non"), &texts); });
    window.action(QStringLiteral("actFileImportMovieDatabase"))->trigger();
    EXPECT_EQ(titles(window).size(), 2) << "the same identifiers are not added twice";
}

} // namespace
