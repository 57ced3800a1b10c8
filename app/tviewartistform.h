#pragma once
// The read-only sheet of one artist TViewArtistForm: every field of the record beside its
// column caption, the comments on several lines, and a "Fermer" button. It keeps no reference
// to the artist.
#include "tpanelcontext.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QPlainTextEdit;
class TArtist;
class TConfiguration;
class TLinkFrame;
class TPictureFrame;

class TViewArtistForm : public QDialog
{
    Q_OBJECT
public:
    // The pictures and links show in read-only panels served by the context (its settings, when
    // none are given, are the sheet's).
    TViewArtistForm(const TArtist &artist, const TConfiguration &settings, const TPanelContext &panels = {},
                    QWidget *parent = nullptr);

    // Opens the sheet modally.
    static void view(const TArtist &artist, const TConfiguration &settings, const TPanelContext &panels = {},
                     QWidget *parent = nullptr);

    // The value shown for an artist cell (ArtistCol), the comments excepted; null for none.
    QLabel *value(int cell) const { return m_values.value(cell); }
    QPlainTextEdit *commentsBox() const { return m_comments; }
    TPictureFrame *pictureFrame() const { return m_pictures; }
    TLinkFrame *linkFrame() const { return m_links; }

private:
    QHash<int, QLabel *> m_values;
    QPlainTextEdit *m_comments = nullptr;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
};
