/*
 * Opens the HTML manual, with the desktop's default handler, at the page for the window in front.
 * The constructor installs an application-wide event filter that catches F1. The page is chosen by
 * walking from the front widget up through its parents, and through each widget's class chain,
 * until a class is found in the page table. pageUrl then turns the page name into a file inside
 * the manual folder found near the program. The opener member does the actual opening and can be
 * replaced.
 */
#include "thelpmanual.h"

#include "tlanguage.h"
#include "tuserprompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QWidget>

THelpManual::THelpManual(const QString &programFolder, TUserPrompts &prompts, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_prompts(prompts)
{
    // The default opener, which returns whether the URL could be handed to the desktop.
    opener = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    // The filter is application-wide so that F1 is seen whichever widget has focus; the destructor
    // removes it.
    qApp->installEventFilter(this);
}

THelpManual::~THelpManual()
{
    qApp->removeEventFilter(this);
}

QString THelpManual::folderFor(const QString &programFolder)
{
    const QDir program(programFolder);
    // The folder beside the program is tried first, then a share folder two levels up, so a
    // program in /opt/app/bin also looks in /opt/share/vidorama/manual. A candidate counts only if
    // it holds fr/index.html.
    for (const QString &candidate : {QStringLiteral("manual"), QStringLiteral("../../share/vidorama/manual")}) {
        const QString folder = QDir::cleanPath(program.absoluteFilePath(candidate));
        if (QFileInfo::exists(folder + QStringLiteral("/fr/index.html")))
            return folder;
    }
    return QString();
}

const QHash<QString, QString> &THelpManual::pagesByClass()
{
    // Built once, on first use; classes that are not listed are resolved through their base
    // classes or parents in pageFor.
    static const QHash<QString, QString> pages = {
        {QStringLiteral("TMain"), QStringLiteral("fenetre")},
        {QStringLiteral("TEditMovieForm"), QStringLiteral("films")},
        {QStringLiteral("TViewMovieForm"), QStringLiteral("films")},
        {QStringLiteral("TBonusForm"), QStringLiteral("films")},
        {QStringLiteral("TNameForm"), QStringLiteral("films")},
        {QStringLiteral("TKeywordsForm"), QStringLiteral("films")},
        {QStringLiteral("TLinkForm"), QStringLiteral("films")},
        {QStringLiteral("TPictureForm"), QStringLiteral("films")},
        {QStringLiteral("TPictureChooserDialog"), QStringLiteral("films")},
        {QStringLiteral("TPictureInfoDialog"), QStringLiteral("films")},
        {QStringLiteral("TPictureViewerDialog"), QStringLiteral("films")},
        {QStringLiteral("TArtistForm"), QStringLiteral("artistes")},
        {QStringLiteral("TEditArtistForm"), QStringLiteral("artistes")},
        {QStringLiteral("TViewArtistForm"), QStringLiteral("artistes")},
        {QStringLiteral("TEditLoanForm"), QStringLiteral("prets")},
        {QStringLiteral("TViewLoanForm"), QStringLiteral("prets")},
        {QStringLiteral("TEditBorrowerForm"), QStringLiteral("prets")},
        {QStringLiteral("TViewBorrowerForm"), QStringLiteral("prets")},
        {QStringLiteral("TBorrowerChooser"), QStringLiteral("prets")},
        {QStringLiteral("TOptionsEmailTemplateForm"), QStringLiteral("prets")},
        {QStringLiteral("TSearchMovieForm"), QStringLiteral("recherche")},
        {QStringLiteral("TSearchExistsForm"), QStringLiteral("recherche")},
        {QStringLiteral("TExportForm"), QStringLiteral("echanges")},
        {QStringLiteral("TImportForm"), QStringLiteral("echanges")},
        {QStringLiteral("TTemplateForm"), QStringLiteral("echanges")},
        {QStringLiteral("TReportPreviewForm"), QStringLiteral("impression")},
        {QStringLiteral("TWebServiceForm"), QStringLiteral("recherche-internet")},
        {QStringLiteral("TReplaceForm"), QStringLiteral("outils")},
        {QStringLiteral("TInformationsForm"), QStringLiteral("outils")},
        {QStringLiteral("TOptionsBonusForm"), QStringLiteral("outils")},
        {QStringLiteral("TRecentDatabasesForm"), QStringLiteral("outils")},
        {QStringLiteral("TTransferForm"), QStringLiteral("outils")},
        {QStringLiteral("TBackupForm"), QStringLiteral("sauvegarde")},
        {QStringLiteral("TLockForm"), QStringLiteral("sauvegarde")},
        {QStringLiteral("TOptionsForm"), QStringLiteral("options")},
        {QStringLiteral("TProxyForm"), QStringLiteral("options")},
        {QStringLiteral("TGradientsForm"), QStringLiteral("options")},
        {QStringLiteral("TFullColorForm"), QStringLiteral("options")},
        {QStringLiteral("TLanguageForm"), QStringLiteral("options")},
        {QStringLiteral("TUpgradeForm"), QStringLiteral("fichiers")},
    };
    return pages;
}

QString THelpManual::pageFor(const QWidget *widget)
{
    // The nearest widget with a listed class wins, and within one widget its own class comes
    // before its bases; a null widget or no match at all gives "index".
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // A dialog of a more general class (a name list for subtitles) takes that class's page.
        for (const QMetaObject *meta = w->metaObject(); meta; meta = meta->superClass()) {
            const auto found = pagesByClass().constFind(QString::fromLatin1(meta->className()));
            if (found != pagesByClass().cend())
                return *found;
        }
    }
    return QStringLiteral("index");
}

QUrl THelpManual::pageUrl(const QString &page) const
{
    // The folder is searched again on every call, so a manual installed while the program runs is
    // still found.
    const QString folder = folderFor(m_programFolder);
    if (folder.isEmpty())
        return QUrl();
    // Any language code starting with "en" uses the English pages; every other language uses the
    // French pages.
    const QString language = TLanguage::current().startsWith(QLatin1String("en")) ? QStringLiteral("en") : QStringLiteral("fr");
    QString file = folder + QLatin1Char('/') + language + QLatin1Char('/') + page + QStringLiteral(".html");
    // A page missing from the English manual falls back to the French file of the same name.
    if (!QFileInfo::exists(file))
        file = folder + QStringLiteral("/fr/") + page + QStringLiteral(".html");
    return QUrl::fromLocalFile(file);
}

bool THelpManual::open(const QString &page)
{
    const QUrl url = pageUrl(page);
    if (url.isEmpty()) {
        // The message names the folder beside the program, which is the first place searched.
        m_prompts.tell(TPromptKind::Warning,
                       tr("Le manuel de Vido'Rama est introuvable.\r\nIl est cherché dans le dossier \"manual\" du "
                          "programme :\r\n%1")
                           .arg(QDir(m_programFolder).absoluteFilePath(QStringLiteral("manual"))));
        return false;
    }
    return opener(url);
}

bool THelpManual::openForFocus()
{
    // A modal dialog comes before the focus widget, which comes before the active window; if there
    // is none of these, pageFor gives the index page.
    const QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::focusWidget();
    if (!front)
        front = QApplication::activeWindow();
    return open(pageFor(front));
}

bool THelpManual::eventFilter(QObject *watched, QEvent *event)
{
    // F1 is taken before any shortcut of the window: it always means the page of the window in front.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Only an F1 with no modifier, sent to a widget, is taken; Shift+F1, other keys and non-widget
    // receivers pass on.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // Accepting the ShortcutOverride makes Qt deliver F1 as a key press instead of firing a window
    // shortcut. The page opens only on that key press, so one press opens it once, and returning
    // true stops both events here.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        openForFocus();
    return true;
}
