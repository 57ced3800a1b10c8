#pragma once
// The artist picker "Artiste" of the movie editor: the three names of a cast entry, completed
// from the artists (and movie entries) of the chosen role, the role and, for an actor or an
// actress, the character.
#include "tgradientdialog.h"
#include "tmovieartistentry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TArtistNameCompletion;

class TArtistForm : public TGradientDialog
{
    Q_OBJECT
public:
    // The completion may be null (no completion).
    TArtistForm(const TMovieArtistEntry &entry, const TArtistNameCompletion *completion,
                const TConfiguration &settings, const TGradientColors &gradient, QWidget *parent = nullptr);

    // Opens the picker modally on the entry; on OK the entry takes the boxes and true is returned.
    static bool edit(TMovieArtistEntry &entry, const TArtistNameCompletion *completion,
                     const TConfiguration &settings, const TGradientColors &gradient,
                     QWidget *parent = nullptr);

    // The entry as the boxes show it.
    TMovieArtistEntry entry() const;

    QLineEdit *lastNameBox() const { return m_lastName; }
    QLineEdit *firstNameBox() const { return m_firstName; }
    QLineEdit *nickNameBox() const { return m_nickName; }
    QComboBox *roleBox() const { return m_role; }
    QLineEdit *characterBox() const { return m_character; }
    QPushButton *swapButton() const { return m_swap; }

private:
    enum class Typed
    {
        LastName,
        FirstName,
        NickName
    };
    void complete(Typed typed);
    void showCharacter();
    void swapNames();

    const TArtistNameCompletion *m_completion;
    QLineEdit *m_lastName = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_nickName = nullptr;
    QComboBox *m_role = nullptr;
    QLabel *m_characterLabel = nullptr;
    QLineEdit *m_character = nullptr;
    QPushButton *m_swap = nullptr;
};
