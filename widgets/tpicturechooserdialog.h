#pragma once
// The window of the picture chooser (TPictureChooser): drive box, folder list, file list filtered by the
// chosen type, file-name box, the "Aperçu" preview with the picture's type and size, and the
// "Informations" and "Voir" buttons. Child widgets carry object names for the tests:
// cbxDrive, lstFolders, lblFolder, lstFiles, cbxFilter, edtFileName, chkPreview, pnlPreview,
// imgPreview, lblType, lblSize, btnInformation, btnView, btnOk, btnCancel.
#include "tgradientdialog.h"
#include "tinfoimage.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPictureChooser;

class TPictureChooserDialog : public TGradientDialog
{
    Q_OBJECT
public:
    explicit TPictureChooserDialog(const TPictureChooser &settings, QWidget *parent = nullptr);

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    // The full path of the file the file-name box names, empty when it names none that exists.
    QString selectedFile() const;
    // True while a picture read from the selected file is shown.
    bool hasPreview() const { return m_previewed; }
    const TInfoImage &previewInfo() const { return m_info; }

    void accept() override;

private:
    void fillFolders();
    void fillFiles();
    void fileClicked();
    void folderActivated();
    void previewToggled(bool on);
    void fileNameEntered();
    void preview();
    void clearPreview();
    void showInformation();
    void showPicture();

    QString m_folder;
    QStringList m_masks;
    TInfoImage m_info;
    bool m_previewed = false;
    QString m_previewPath; // the file last read into the preview, read or not

    QComboBox *cbxDrive = nullptr;
    QLabel *lblFolder = nullptr;
    QListWidget *lstFolders = nullptr;
    QListWidget *lstFiles = nullptr;
    QComboBox *cbxFilter = nullptr;
    QLineEdit *edtFileName = nullptr;
    QCheckBox *chkPreview = nullptr;
    QFrame *pnlPreview = nullptr;
    QLabel *imgPreview = nullptr;
    QLabel *lblType = nullptr;
    QLabel *lblSize = nullptr;
    QPushButton *btnInformation = nullptr;
    QPushButton *btnView = nullptr;
};
