#pragma once
// The picture panel of the movie editor: the movie's pictures one at a time, with the buttons that
// add (from disk or the web), remove, rename, zoom and scroll through them.
#include "tpanelcontext.h"

#include <QFrame>

class QLabel;
class QToolButton;
class QScrollBar;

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

signals:
    void picturesChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCurrent();
    void updateButtons();
    void addPicture();
    void removePicture();
    void renamePicture();
    void zoomPicture();
    void setMultiple(bool on);

    TPanelContext m_context;
    QStringList m_pictures;
    QString m_folder;
    QString m_proposedName;
    int m_index = -1;
    bool m_editMode = false;
    bool m_multiple = false;
    QLabel *m_image = nullptr;
    QScrollBar *m_scroll = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_rename = nullptr;
    QToolButton *m_zoom = nullptr;
};
