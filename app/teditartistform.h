#pragma once
// The artist edit dialog TEditArtistForm: names, dates, places, nationality, the custom field,
// comments, the five roles and the style of one artist, or of several edited together (the
// merged working artist, where "..." and grey roles stand for values that differ). It edits the
// working artist it is given only when OK passes the artist database's checks.
#include "tpanelcontext.h"
#include "trowstyle.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TArtist;
class TArtistDatabase;
class TArtistNameCompletion;
class TConfiguration;
class TLinkFrame;
class TPictureFrame;

class TEditArtistForm : public QDialog
{
    Q_OBJECT
public:
    // artistCount 0 adds an artist, 1 modifies one, more modify several at once. The completion
    // may be null (no name completion).
    // The panels context serves the picture and link panels (their dialogs, the download).
    TEditArtistForm(TArtist &working, int artistCount, TArtistDatabase &database,
                    const TArtistNameCompletion *completion, const TPanelContext &panels,
                    QWidget *parent = nullptr);

    // Opens the dialog modally; true when OK was accepted and the working artist took its values.
    static bool edit(TArtist &working, int artistCount, TArtistDatabase &database,
                     const TArtistNameCompletion *completion, const TPanelContext &panels,
                     QWidget *parent = nullptr);

    // The box of an artist cell (ArtistCol), for the text cells other than the comments.
    QLineEdit *box(int cell) const { return m_boxes.value(cell); }
    QPlainTextEdit *commentsBox() const { return m_comments; }
    // The check box of a role cell (ArtistCol::Director...).
    QCheckBox *roleBox(int cell) const { return m_roles.value(cell); }
    QLabel *ageLabel() const { return m_age; }
    TPictureFrame *pictureFrame() const { return m_pictures; }
    TLinkFrame *linkFrame() const { return m_links; }

    void accept() override;

private:
    void chooseStyle();
    void complete(int typedCell);
    void showAge();
    void paintMixed(QWidget *box, bool mixed);

    TArtist &m_working;
    int m_count;
    TArtistDatabase &m_database;
    const TArtistNameCompletion *m_completion;
    const TConfiguration &m_settings;
    QHash<int, QLineEdit *> m_boxes;
    QHash<int, QCheckBox *> m_roles;
    QPlainTextEdit *m_comments = nullptr;
    QLabel *m_age = nullptr;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
    TRowStyle m_style;
    bool m_styleMixed = false;
};
