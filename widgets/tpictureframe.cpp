/*
 * Shows the current entry of a movie's list of picture paths, fitted into a panel, with buttons to
 * step, zoom and, in edit mode, add from disk, download, remove, rename the file and reverse the
 * list. While m_pictures is multiple (undecided), the panel takes the undecided colour and shows
 * no picture until an edit calls endUndecided. Paths may be stored relative to the program folder
 * and are made absolute before each file access. Each change to the list ends with
 * picturesChanged.
 */
#include "tpictureframe.h"

#include "tpicturechooser.h"
#include "tconfiguration.h"
#include "tinfoimage.h"
#include "tpanelbutton.h"
#include "tpaths.h"
#include "tpicturefit.h"
#include "tpictureform.h"
#include "tsystemcolors.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"
#include "tpictureviewer.h"

#include <QBitmap>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The program's missing-picture image, its fuchsia made transparent.
QPixmap badPicture()
{
    // A missing resource gives a null pixmap, which is returned without a mask.
    QPixmap picture(QStringLiteral(":/pictures/BadPicture.png"));
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255)));
    return picture;
}

} // namespace

TPictureFrame::TPictureFrame(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblPicture"));
    layout->addWidget(m_label);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("pnlPicture"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setAutoFillBackground(true);
    m_panel->setMinimumSize(60, 60);
    m_image = new QLabel(m_panel);
    m_image->setObjectName(QStringLiteral("zdsPicture"));
    m_image->setToolTip(tr("Image courante"));
    m_image->setScaledContents(true);
    m_image->hide();
    layout->addWidget(m_panel, 1);

    auto *buttons = new QHBoxLayout;
    m_editButtons = new QWidget(this);
    auto *editLayout = new QHBoxLayout(m_editButtons);
    editLayout->setContentsMargins(0, 0, 0, 0);
    // The edit buttons share one container, so setEditMode hides them together; their hints come
    // from retranslate.
    m_add = newPanelButton(QStringLiteral("btnAddPicture"), QStringLiteral("+"), QString(), m_editButtons);
    m_import = newPanelButton(QStringLiteral("btnImportPicture"), QStringLiteral("@"), QString(), m_editButtons);
    m_remove = newPanelButton(QStringLiteral("btnRemovePicture"), QStringLiteral("-"), QString(), m_editButtons);
    m_rename = newPanelButton(QStringLiteral("btnRenamePicture"), QStringLiteral("R"), QString(), m_editButtons);
    m_reverse = newPanelButton(QStringLiteral("btnReversePictures"), QStringLiteral("<>"), QString(), m_editButtons);
    for (QToolButton *button : {m_add, m_import, m_remove, m_rename, m_reverse})
        editLayout->addWidget(button);
    buttons->addWidget(m_editButtons);
    buttons->addStretch(1);
    m_previous = newPanelButton(QStringLiteral("btnPreviousPicture"), QStringLiteral("<"), QString(), this);
    m_zoom = newPanelButton(QStringLiteral("btnZoomPicture"), QStringLiteral("Z"), QString(), this);
    m_next = newPanelButton(QStringLiteral("btnNextPicture"), QStringLiteral(">"), QString(), this);
    retranslate();
    for (QToolButton *button : {m_previous, m_zoom, m_next})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(m_add, &QToolButton::clicked, this, &TPictureFrame::addPicture);
    connect(m_import, &QToolButton::clicked, this, &TPictureFrame::importPicture);
    connect(m_remove, &QToolButton::clicked, this, &TPictureFrame::removePicture);
    connect(m_rename, &QToolButton::clicked, this, &TPictureFrame::renamePicture);
    connect(m_reverse, &QToolButton::clicked, this, &TPictureFrame::reversePictures);
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_zoom, &QToolButton::clicked, this, &TPictureFrame::zoomPicture);
    // Starts in view mode with the edit buttons hidden.
    setEditMode(false);
    paintFrame();
    updateButtons();
}

void TPictureFrame::retranslate()
{
    m_label->setText(tr("Image"));
    setPanelButtonHint(m_add, tr("Ajouter un lien|Association d'une nouvelle image"));
    setPanelButtonHint(
        m_import, tr("Ajouter un lien via Internet|Association d'une nouvelle image à partir d'un lien Internet"));
    setPanelButtonHint(m_remove, tr("Supprimer le lien|Suppression du lien avec cette image"));
    setPanelButtonHint(m_rename, tr("Renommer|Renommage du fichier correspondant à cette image"));
    setPanelButtonHint(m_reverse, tr("Inverser|Inversement de la liste des images"));
    setPanelButtonHint(m_previous, tr("Voir l'image précédente|Affichage de l'image précédente"));
    setPanelButtonHint(m_zoom, tr("Afficher l'image|Affichage de l'image en taille réelle"));
    setPanelButtonHint(m_next, tr("Voir l'image suivante|Affichage de l'image suivante"));
}

void TPictureFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void TPictureFrame::setContext(const TPanelContext &context)
{
    m_context = context;
    // Forced, since a new context can change the program folder that relative paths resolve
    // against.
    showCurrent(true);
}

void TPictureFrame::setEditMode(bool on)
{
    m_editMode = on;
    m_editButtons->setVisible(on);
    updateButtons();
}

void TPictureFrame::load(const QStringList &pictures, const QString &folder)
{
    m_folder = folder;
    m_pictures.load(pictures);
    // Painting comes before showing, so an undecided list gets its colour at once.
    paintFrame();
    showCurrent(true);
}

void TPictureFrame::reset(const QString &folder)
{
    m_folder = folder;
    m_pictures.clear();
    paintFrame();
    showCurrent(true);
}

QStringList TPictureFrame::pictures() const
{
    return m_pictures.entries();
}

bool TPictureFrame::isMultiple() const
{
    return m_pictures.isMultiple();
}

int TPictureFrame::currentIndex() const
{
    return m_pictures.index();
}

void TPictureFrame::setProposedName(const QString &name)
{
    m_proposedName = name;
}

QString TPictureFrame::programFolder() const
{
    // The configured program folder when set; otherwise the process's current folder followed by
    // '/'.
    if (m_context.settings && !m_context.settings->programFolder.isEmpty())
        return m_context.settings->programFolder;
    return QDir::currentPath() + QLatin1Char('/');
}

QString TPictureFrame::absolutePath(const QString &path) const
{
    return TPaths::makeAbsolute(path, programFolder());
}

// A new entry: relative to the program folder with relative link storage, when it can be.
QString TPictureFrame::storedPath(const QString &absolute) const
{
    // With LinksStorage 1, new paths are stored relative to the program folder. An empty result
    // from makeRelative means there is no relative form, and the absolute path is kept.
    if (m_context.settings && m_context.settings->LinksStorage == 1) {
        const QString relative = TPaths::makeRelative(absolute, programFolder());
        if (!relative.isEmpty())
            return relative;
    }
    return absolute;
}

bool TPictureFrame::currentExists() const
{
    // The entry at the index, resolved against the program folder; false when the index is out of
    // range.
    return m_pictures.inRange() &&
           TPaths::fileExists(m_pictures.entries().at(m_pictures.index()), programFolder());
}

void TPictureFrame::paintFrame()
{
    QPalette palette = m_panel->palette();
    // The undecided colour while the list is multiple; otherwise the frame's own window colour.
    palette.setColor(QPalette::Window, m_pictures.isMultiple() ? TSystemColors::toQColor(UndecidedColor)
                                                               : QFrame::palette().color(QPalette::Window));
    m_panel->setPalette(palette);
}

void TPictureFrame::endUndecided()
{
    // Only a multiple list needs ending; the repaint then drops the undecided colour.
    if (!m_pictures.isMultiple())
        return;
    m_pictures.endUndecided();
    paintFrame();
}

void TPictureFrame::showCurrent(bool force)
{
    // No picture while undecided or without a current entry. Clearing m_shownAnything makes the
    // next picture draw even if its path is unchanged.
    if (m_pictures.isMultiple() || !m_pictures.inRange()) {
        m_image->hide();
        m_image->clear();
        m_shownPath.clear();
        m_shownAnything = false;
    } else {
        showPicture(m_pictures.current(), force);
    }
    updateButtons();
}

void TPictureFrame::showPicture(const QString &path, bool force)
{
    // Skips redrawing the path already shown, unless forced, as after a resize, a new context or a
    // download over the same file.
    if (!force && m_shownAnything && path == m_shownPath)
        return;
    m_shownPath = path;
    m_shownAnything = true;
    m_image->show();
    const QSize panel = m_panel->contentsRect().size();
    QImage image;
    TInfoImage info;
    QSize shown;
    // On success the size FitPicture gives for the panel's contents becomes the label's size, and
    // setScaledContents stretches the full image to it.
    if (TInfoImage::ReadPicture(image, absolutePath(path), true, &info)) {
        shown = FitPicture(image.size(), panel);
        m_image->setPixmap(QPixmap::fromImage(image));
        m_image->setToolTip(TPictureViewer::toolTipOf(TPictureViewer::descriptionText(info)));
    } else {
        // A missing or unreadable file shows the bad-picture image at its own size, with the
        // stored path in the tool tip.
        const QPixmap missing = badPicture();
        shown = missing.size();
        m_image->setPixmap(missing);
        m_image->setToolTip(tr("Le fichier '%1' est introuvable.").arg(path));
    }
    const QRect area = m_panel->contentsRect();
    // Centred in the contents rect: a 100 x 80 image in a 300 x 200 area starting at (1, 1) goes
    // to (101, 61).
    m_image->setGeometry(area.x() + (area.width() - shown.width()) / 2, area.y() + (area.height() - shown.height()) / 2,
                         shown.width(), shown.height());
}

void TPictureFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Forced, since the fitted size depends on the panel's size.
    showCurrent(true);
}

void TPictureFrame::updateButtons()
{
    // Add and import are always enabled. Remove and rename need a current entry, reverse needs at
    // least two entries, and zoom needs a decided list whose current file exists.
    const bool current = m_pictures.hasCurrent();
    m_add->setEnabled(true);
    m_import->setEnabled(true);
    m_remove->setEnabled(current);
    m_rename->setEnabled(current);
    m_reverse->setEnabled(m_pictures.size() > 1);
    m_zoom->setEnabled(!m_pictures.isMultiple() && currentExists());
    m_previous->setEnabled(m_pictures.canStepBack());
    m_next->setEnabled(m_pictures.canStepForward());
}

void TPictureFrame::step(int delta)
{
    // Redraws only when step reports a move.
    if (m_pictures.step(delta))
        showCurrent();
}

void TPictureFrame::addPicture()
{
    TPictureChooser chooser;
    chooser.caption = tr("Choix d'une image");
    // The chooser opens in the movie's folder, resolved against the program folder, or in the
    // program folder itself when no movie folder is set.
    chooser.initialFolder = absolutePath(m_folder.isEmpty() ? programFolder() : m_folder);
    chooser.filter.bmp = true;
    chooser.filter.gif = true;
    chooser.filter.jpeg = true;
    if (m_context.settings) {
        chooser.gradient = TGradientDialog::colorsOf(*m_context.settings, m_context.view);
        // With relative storage (LinksStorage 1), the chooser may not change drive.
        chooser.allowDriveChange = m_context.settings->LinksStorage != 1;
    }
    if (chooser.execute(window()))
        addPictureFile(chooser.fileName);
}

bool TPictureFrame::addPictureFile(const QString &path)
{
    const QFileInfo file(path);
    // Empty paths, missing files and folders are refused with false and change nothing.
    if (path.isEmpty() || !file.exists() || file.isDir())
        return false;
    // Ends the undecided state first, so the list being edited is the one shown.
    endUndecided();
    m_pictures.append(storedPath(file.absoluteFilePath()));
    showCurrent();
    emit picturesChanged();
    return true;
}

void TPictureFrame::importPicture()
{
    TPictureForm form(m_context, window());
    form.setProposedName(m_proposedName);
    // Only an accepted form, whose names passed its checks, starts a download.
    if (form.exec() == QDialog::Accepted)
        downloadPicture(form.link(), form.targetName());
}

bool TPictureFrame::downloadPicture(const QString &link, const QString &fileName)
{
    // Ends the undecided state before anything else, even when replacing is then declined or the
    // download fails.
    endUndecided();
    const QString folder = absolutePath(m_folder.isEmpty() ? programFolder() : m_folder);
    // The target is built absolute for the file system and converted once by storedPath for the
    // list and the messages.
    const QString absoluteTarget = TPaths::withTrailingSeparator(folder) + fileName;
    const QString target = storedPath(absoluteTarget);
    const bool existed = QFileInfo::exists(absoluteTarget);
    // An existing file is replaced only on Yes; without prompts no question is asked and the
    // download goes ahead.
    if (existed && m_context.prompts
        && m_context.prompts->ask(TPromptKind::Information, TPromptButtons::YesNo,
                                  tr("Le fichier %1 existe déjà, souhaitez-vous le remplacer ?").arg(target))
               != TPromptAnswer::Yes) {
        showCurrent();
        return false;
    }
    bool downloaded = false;
    // Without a downloader, downloaded stays false, so the failure is reported and the list is
    // unchanged, just as when the downloader fails.
    if (m_context.downloader) {
        if (m_context.prompts)
            m_context.prompts->busy(true);
        QString error;
        downloaded = m_context.downloader(link, absoluteTarget, &error);
        if (m_context.prompts)
            m_context.prompts->busy(false);
    }
    if (!downloaded) {
        if (m_context.prompts)
            m_context.prompts->tell(TPromptKind::Information, tr("Une erreur est apparue lors du téléchargement de l'image"));
        showCurrent();
        return false;
    }
    // A file that existed and is already listed becomes current instead of being added twice:
    // downloading over "pics/a.jpg" stored at index 2 sets index 2.
    const int known = existed ? int(m_pictures.entries().indexOf(target)) : -1;
    if (known >= 0)
        m_pictures.setIndex(known);
    else
        m_pictures.append(target);
    // The file may have changed under the same path.
    showCurrent(true);
    emit picturesChanged();
    return true;
}

void TPictureFrame::removePicture()
{
    // Does nothing while undecided, with no current entry, or without prompts, since removal needs
    // a confirmation.
    if (m_pictures.isMultiple() || !m_pictures.inRange() || !m_context.prompts)
        return;
    if (m_context.prompts->ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                               tr("Le lien avec le fichier '%1' va être supprimé. Voulez vous continuer ?")
                                   .arg(m_pictures.current())) != TPromptAnswer::Yes)
        return;
    // Only the list entry goes; the file stays on disk.
    m_pictures.removeCurrent();
    showCurrent();
    emit picturesChanged();
}

void TPictureFrame::renamePicture()
{
    if (m_pictures.isMultiple() || !m_pictures.inRange() || !m_context.prompts)
        return;
    const QString path = m_pictures.current();
    if (m_context.prompts->ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                               tr("Le fichier '%1' va être renommé. Voulez vous continuer ?").arg(path))
        != TPromptAnswer::Yes)
        return;
    const QFileInfo source(absolutePath(path));
    const QString extension = source.suffix();
    // The save dialog is limited to the picture's own extension as mask, such as "*.jpg", and
    // opens in the picture's folder.
    const QString mask = QStringLiteral("*.") + extension;
    const auto chosen = m_context.prompts->chooseSaveFile(tr("Saisir le nouveau nom du fichier %1").arg(source.fileName()),
                                                          mask + QLatin1Char('|') + mask, source.absolutePath(),
                                                          TReplaceCheck::Here);
    if (!chosen || chosen->isEmpty())
        return;
    QString name = *chosen;
    // A name without an extension takes the picture's: "poster" for "a.jpg" becomes "poster.jpg".
    if (QFileInfo(name).suffix().isEmpty() && !extension.isEmpty())
        name += QLatin1Char('.') + extension;
    const QFileInfo destination(name);
    // Choosing the picture's own name would otherwise delete the picture before moving it.
    if (destination.absoluteFilePath() == source.absoluteFilePath())
        return;
    // QFile::rename does not overwrite, so an existing destination is deleted first.
    if (destination.exists())
        QFile::remove(destination.absoluteFilePath());
    // After a failed rename the list is left as it was.
    if (!QFile::rename(source.absoluteFilePath(), destination.absoluteFilePath()))
        return;
    // The new path is stored relative or absolute, like any new entry.
    m_pictures.replaceCurrent(storedPath(destination.absoluteFilePath()));
    showCurrent();
    emit picturesChanged();
}

void TPictureFrame::reversePictures()
{
    m_pictures.reverse();
    showCurrent();
    emit picturesChanged();
}

void TPictureFrame::zoomPicture()
{
    // A missing file is reported with its stored path (empty without a current entry) instead of
    // opening the viewer.
    if (!currentExists()) {
        if (m_context.prompts)
            m_context.prompts->tell(
                TPromptKind::Warning,
                tr("Le fichier '%1' est introuvable.")
                    .arg(m_pictures.inRange() ? m_pictures.entries().at(m_pictures.index()) : QString()));
        return;
    }
    TPictureViewer viewer;
    viewer.caption = tr("Aperçu de l'image");
    viewer.centred = true;
    viewer.descriptionAsHint = true;
    // With two or more pictures, the viewer gets every absolute path and starts at the current
    // index so it can page through them; with one, it gets only that file.
    if (m_pictures.size() >= 2) {
        for (const QString &picture : m_pictures.entries())
            viewer.pictures.append(absolutePath(picture));
        viewer.startIndex = m_pictures.index();
    }
    viewer.show(absolutePath(m_pictures.entries().at(m_pictures.index())), window());
}
