#pragma once
// The picture panel of the movie editor: the movie's pictures one at a time, with the buttons that
// add (from disk or the web), remove, rename, reverse, zoom and step through them.
#include "tpanelcontext.h"
#include "tpanelentries.h"

#include <QFrame>

class QLabel;
class QToolButton;

class TPictureFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TPictureFrame(QWidget *parent = nullptr);

    void setContext(const TPanelContext &context);
    void setEditMode(bool on);
    void load(const QStringList &pictures, const QString &folder); // "..." (trimmed whole text) = undecided
    void reset(const QString &folder);
    QStringList pictures() const;
    bool isMultiple() const;            // undecided state of a joint edit
    int currentIndex() const;
    void setProposedName(const QString &name); // the record's title, proposed for downloaded pictures

    // What the add button does once the chooser gave a file: the file is appended (relative to the
    // program folder with relative link storage) and shown. False when no such file exists.
    bool addPictureFile(const QString &path);
    // What the import button does once the download form was confirmed: downloads the address into
    // the panel's folder under the name, asking before an existing file is replaced.
    bool downloadPicture(const QString &link, const QString &fileName);

signals:
    void picturesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every caption and hint, in the language in use.
    void retranslate();
    void showCurrent(bool force = false);
    void showPicture(const QString &path, bool force);
    void updateButtons();
    void addPicture();
    void importPicture();
    void removePicture();
    void renamePicture();
    void reversePictures();
    void zoomPicture();
    void step(int delta);
    void endUndecided();
    void paintFrame();
    QString programFolder() const;
    QString absolutePath(const QString &path) const;
    QString storedPath(const QString &absolute) const;
    bool currentExists() const;

    TPanelContext m_context;
    TPanelEntries m_pictures{0};
    QString m_folder;
    QString m_proposedName;
    QString m_shownPath;
    bool m_shownAnything = false;
    bool m_editMode = false;
    QFrame *m_panel = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_image = nullptr;
    QWidget *m_editButtons = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_import = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_rename = nullptr;
    QToolButton *m_reverse = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_zoom = nullptr;
    QToolButton *m_next = nullptr;
};
