/*
 * Shows a folder browser for picture files. The constructor builds the widgets and opens the
 * process's current folder, and setFolder refills the folder and file lists. The file-name box
 * holds the selection: clicking a file copies its name there, typing a mask refilters the list and
 * typing a folder name enters that folder. preview reads the named file into the panel and keeps
 * its TInfoImage for the "Informations" and "Voir" buttons, and clearPreview undoes all of it.
 * accept closes only when the box names an existing file.
 */
#include "tpicturechooserdialog.h"

#include "tpicturechooser.h"
#include "tpictureinfobox.h"
#include "tpictureviewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The preview panel: the type label above the picture area, the size label and the two buttons
// below it. A picture that cannot be read shows the error picture in an 80 x 80 box at (10, 27).
constexpr int PanelWidth = 220;
constexpr int PanelHeight = 250;
const QRect PictureArea(10, 27, 200, 150);
const QRect ErrorBox(10, 27, 80, 80);

// Used as the file-name box's starting text and, through masksOf, as the fallback filter when the
// type box is empty.
QString initialFileName()
{
    return QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp");
}

QLabel *newLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

TPictureChooserDialog::TPictureChooserDialog(const TPictureChooser &settings, QWidget *parent) : TGradientDialog(parent)
{
    setWindowTitle(settings.caption);
    setGradient(settings.gradient);

    // Linux has a single file-system root and no drive letters: the box lists what the system
    // reports as roots ("/" only), so it only shows where the folders start.
    cbxDrive = new QComboBox(this);
    cbxDrive->setObjectName(QStringLiteral("cbxDrive"));
    for (const QFileInfo &drive : QDir::drives())
        cbxDrive->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()), drive.absoluteFilePath());
    // Usable only when the settings allow a drive change and there are at least two roots to
    // choose from; with one root it stays disabled.
    cbxDrive->setEnabled(settings.allowDriveChange && cbxDrive->count() > 1);
    // activated fires only on a user's choice, not on setCurrentIndex, so setFolder selecting the
    // matching root does not loop back into setFolder.
    connect(cbxDrive, &QComboBox::activated, this, [this](int index) {
        setFolder(cbxDrive->itemData(index).toString());
    });

    lblFolder = newLabel(QStringLiteral("lblFolder"), this);
    lblFolder->setWordWrap(true);
    lstFolders = new QListWidget(this);
    lstFolders->setObjectName(QStringLiteral("lstFolders"));
    connect(lstFolders, &QListWidget::itemActivated, this, &TPictureChooserDialog::folderActivated);

    edtFileName = new QLineEdit(initialFileName(), this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    connect(edtFileName, &QLineEdit::returnPressed, this, &TPictureChooserDialog::fileNameEntered);

    lstFiles = new QListWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    connect(lstFiles, &QListWidget::itemClicked, this, &TPictureChooserDialog::fileClicked);
    // Both signals lead to fileClicked because keyboard moves change the current item without a
    // click. The check at the top of fileClicked keeps a click, which reports both, from
    // previewing twice.
    connect(lstFiles, &QListWidget::currentItemChanged, this, &TPictureChooserDialog::fileClicked);
    // A double click goes through the overridden accept, so it closes only when the clicked name
    // is an existing file.
    connect(lstFiles, &QListWidget::itemDoubleClicked, this, &TPictureChooserDialog::accept);

    cbxFilter = new QComboBox(this);
    cbxFilter->setObjectName(QStringLiteral("cbxFilter"));
    for (const TPictureFilterEntry &entry : TPictureFilters::entries(TPictureChooser::buildFilter(settings.filter)))
        cbxFilter->addItem(entry.description, entry.masks);
    // A new type replaces the masks and refills the list; the file-name box keeps its text.
    connect(cbxFilter, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_masks = cbxFilter->itemData(index).toStringList();
        fillFiles();
    });
    // The first type is in force at start; a filter that yields no entries falls back to the masks
    // of the initial file name.
    m_masks = cbxFilter->count() > 0 ? cbxFilter->itemData(0).toStringList() : TPictureFilters::masksOf(initialFileName());

    chkPreview = new QCheckBox(tr("Aperçu"), this);
    chkPreview->setObjectName(QStringLiteral("chkPreview"));
    chkPreview->setChecked(true);
    connect(chkPreview, &QCheckBox::toggled, this, &TPictureChooserDialog::previewToggled);

    pnlPreview = new QFrame(this);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    pnlPreview->setFrameShape(QFrame::StyledPanel);
    pnlPreview->setFixedSize(PanelWidth, PanelHeight);
    lblType = newLabel(QStringLiteral("lblType"), pnlPreview);
    lblType->setGeometry(10, 5, 200, 18);
    imgPreview = newLabel(QStringLiteral("imgPreview"), pnlPreview);
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setGeometry(PictureArea);
    lblSize = newLabel(QStringLiteral("lblSize"), pnlPreview);
    lblSize->setGeometry(10, 182, 200, 18);
    btnInformation = new QPushButton(tr("Informations"), pnlPreview);
    btnInformation->setObjectName(QStringLiteral("btnInformation"));
    btnInformation->setGeometry(10, 210, 100, 28);
    btnInformation->hide();
    connect(btnInformation, &QPushButton::clicked, this, &TPictureChooserDialog::showInformation);
    btnView = new QPushButton(tr("Voir"), pnlPreview);
    btnView->setObjectName(QStringLiteral("btnView"));
    btnView->setGeometry(115, 210, 95, 28);
    btnView->hide();
    connect(btnView, &QPushButton::clicked, this, &TPictureChooserDialog::showPicture);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TPictureChooserDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPictureChooserDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Nom du fichier :"), this), 0, 0);
    grid->addWidget(edtFileName, 1, 0);
    grid->addWidget(lstFiles, 2, 0);
    grid->addWidget(new QLabel(tr("Type de fichiers :"), this), 3, 0);
    grid->addWidget(cbxFilter, 4, 0);
    grid->addWidget(new QLabel(tr("Dossiers :"), this), 0, 1);
    grid->addWidget(lblFolder, 1, 1);
    grid->addWidget(lstFolders, 2, 1);
    grid->addWidget(new QLabel(tr("Lecteurs :"), this), 3, 1);
    grid->addWidget(cbxDrive, 4, 1);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(chkPreview);
    previewColumn->addWidget(pnlPreview);
    previewColumn->addStretch();
    grid->addLayout(previewColumn, 0, 2, 5, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // Fills both lists for the process's current folder, which TPictureChooser::execute may
    // already have set to its initialFolder.
    setFolder(QDir::currentPath());

    // adjustSize comes first so that rect() holds the laid-out size. Then the dialog's centre goes
    // on the centre of the primary screen's available area; with no primary screen it stays where
    // the window system puts it.
    if (settings.centred) {
        adjustSize();
        if (const QScreen *where = QGuiApplication::primaryScreen())
            move(where->availableGeometry().center() - rect().center());
    }
}

// Anything that is not an existing folder is ignored, so m_folder keeps the last valid one. The
// path is cleaned and made absolute ("/home/a/../b" becomes "/home/b") before the drive box and
// both lists follow it. The preview is then redone or cleared for whatever the unchanged file-name
// box names in the new folder.
void TPictureChooserDialog::setFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return;
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    lblFolder->setText(QDir::toNativeSeparators(m_folder));
    // Drive entries carry their absolute root path as data, so the new folder's root picks its
    // entry; with no match the box keeps its choice.
    const int drive = cbxDrive->findData(QDir(m_folder).rootPath());
    if (drive >= 0)
        cbxDrive->setCurrentIndex(drive);
    fillFolders();
    fillFiles();
    if (chkPreview->isChecked() && !selectedFile().isEmpty())
        preview();
    else
        clearPreview();
}

QString TPictureChooserDialog::selectedFile() const
{
    const QString text = edtFileName->text().trimmed();
    // Empty text, or text that reads as masks, names no file. Any other text is taken relative to
    // m_folder (an absolute text stays as it is) and must be an existing regular file, not a
    // folder.
    if (text.isEmpty() || !TPictureFilters::masksOf(text).isEmpty())
        return {};
    const QFileInfo file(QDir(m_folder).absoluteFilePath(text));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

void TPictureChooserDialog::accept()
{
    // OK needs an existing file; a mask typed in the file-name box filters the list instead.
    if (selectedFile().isEmpty()) {
        // Handles the text as Enter would: a mask refilters and a folder name is entered, while
        // the dialog stays open.
        fileNameEntered();
        return;
    }
    TGradientDialog::accept();
}

void TPictureChooserDialog::fillFolders()
{
    lstFolders->clear();
    const QDir dir(m_folder);
    // The ".." entry is absent at a root. It carries the parent folder as data, as each sub-folder
    // entry carries its own absolute path, so folderActivated needs no special case.
    if (!dir.isRoot()) {
        auto *up = new QListWidgetItem(QStringLiteral(".."), lstFolders);
        up->setData(Qt::UserRole, QFileInfo(m_folder).absolutePath());
    }
    // Sub-folders sorted by name ignoring case; hidden ones are not listed, since QDir::Hidden is
    // not requested here.
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(sub.fileName(), lstFolders);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
}

void TPictureChooserDialog::fillFiles()
{
    // Blocks the list's signals while it is cleared and refilled, so the current-item change
    // caused by clearing does not run fileClicked halfway through the update.
    const QSignalBlocker blocker(lstFiles);
    lstFiles->clear();
    // Name filters of QDir ignore case, so "*.jpg" also lists "PHOTO.JPG".
    const QStringList names =
        QDir(m_folder).entryList(m_masks, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    lstFiles->addItems(names);
}

void TPictureChooserDialog::fileClicked()
{
    const QListWidgetItem *item = lstFiles->currentItem();
    if (!item)
        return;
    // A click on the new current item also reports the change of current item: read it once.
    if (item->text() == edtFileName->text() && m_previewPath == selectedFile() && !m_previewPath.isEmpty())
        return;
    // Copying the name into the box makes it the selection that selectedFile and preview read.
    edtFileName->setText(item->text());
    if (chkPreview->isChecked())
        preview();
}

void TPictureChooserDialog::folderActivated()
{
    const QListWidgetItem *item = lstFolders->currentItem();
    if (item)
        setFolder(item->data(Qt::UserRole).toString());
}

void TPictureChooserDialog::fileNameEntered()
{
    // Masks win over names: "*.png" entered becomes the filter, while the type box keeps showing
    // its old choice.
    const QStringList masks = TPictureFilters::masksOf(edtFileName->text());
    if (!masks.isEmpty()) {
        m_masks = masks;
        fillFiles();
        return;
    }
    const QString text = edtFileName->text().trimmed();
    const QFileInfo named(QDir(m_folder).absoluteFilePath(text));
    // Before setFolder, the box is reset to the initial masks; otherwise setFolder's preview check
    // would look for the folder's own name inside that folder.
    if (named.isDir()) {
        edtFileName->setText(initialFileName());
        setFolder(named.absoluteFilePath());
    } else if (named.isFile() && chkPreview->isChecked()) {
        preview();
    }
}

void TPictureChooserDialog::previewToggled(bool on)
{
    // Hiding the panel also clears it, so turning it back on rereads the selected file.
    pnlPreview->setVisible(on);
    if (on && !selectedFile().isEmpty())
        preview();
    else
        clearPreview();
}

void TPictureChooserDialog::clearPreview()
{
    // Resets the state that showInformation, showPicture and fileClicked's repeat check rely on,
    // along with every widget of the panel.
    m_previewed = false;
    m_previewPath.clear();
    m_info = TInfoImage();
    lblType->clear();
    lblSize->clear();
    imgPreview->clear();
    imgPreview->setToolTip(QString());
    btnInformation->hide();
    btnView->hide();
}

void TPictureChooserDialog::preview()
{
    // Starts from a cleared panel so nothing of an earlier picture survives a failed read.
    clearPreview();
    const QString path = selectedFile();
    QImage image;
    TInfoImage info;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = TInfoImage::ReadPicture(image, path, true, &info);
    QApplication::restoreOverrideCursor();
    // Recorded whether the read succeeds or not, so a repeated click on an unreadable file does
    // not read it again.
    m_previewPath = path;

    if (!read) {
        // The error picture is stretched to the fixed 80 x 80 box. hasPreview stays false and both
        // buttons stay hidden.
        imgPreview->setGeometry(ErrorBox);
        imgPreview->setPixmap(QPixmap(QStringLiteral(":/pictures/ErrorPicture.png"))
                                  .scaled(ErrorBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        lblSize->setText(tr("Format inconnu"));
        return;
    }

    m_info = info;
    m_previewed = true;
    // Larger pictures are reduced to the area keeping their proportions; smaller ones keep their size.
    QSize shown = image.size();
    // Only oversized pictures shrink: 400 x 300 becomes 200 x 150, and 800 x 200 becomes 200 x 50
    // (200 * 200 / 800). A 100 x 50 picture keeps its size.
    if (shown.width() > PictureArea.width() || shown.height() > PictureArea.height())
        shown.scale(PictureArea.size(), Qt::KeepAspectRatio);
    // A very flat picture can scale to a zero side: 1000 x 1 gives 200 x 0. At least one pixel
    // each way keeps the box and the scaled image non-empty.
    shown = shown.expandedTo(QSize(1, 1));
    QRect box(QPoint(0, 0), shown);
    // Centred on the area, whose QRect::center is (109, 101), so a 100 x 50 picture lands at (60,
    // 77).
    box.moveCenter(PictureArea.center());
    imgPreview->setGeometry(box);
    imgPreview->setPixmap(
        QPixmap::fromImage(image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    imgPreview->setToolTip(TPictureViewer::toolTipOf(TPictureViewer::descriptionText(info)));
    lblType->setText(info.PictureType + QStringLiteral(" (") + info.BitsText + QLatin1Char(')'));
    // Width and height in pixels, for example "640x480".
    lblSize->setText(QString::number(info.PictureWidth) + QLatin1Char('x') + QString::number(info.PictureHeight));
    btnInformation->show();
    btnView->show();
}

void TPictureChooserDialog::showInformation()
{
    // The buttons are shown only after a successful read, but the guard also covers a panel
    // cleared since then.
    if (!m_previewed)
        return;
    TPictureInfoBox box;
    box.caption = tr("Propriétés de l'image");
    box.description = m_info;
    box.show(this);
}

void TPictureChooserDialog::showPicture()
{
    if (!m_previewed)
        return;
    TPictureViewer viewer;
    viewer.caption = tr("Aperçu de l'image");
    // Uses the path kept in the preview's information rather than the file-name box, which may
    // have changed since.
    viewer.show(m_info.FullPath, this);
}
