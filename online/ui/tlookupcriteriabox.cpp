/*
 * Builds the search group box: two exclusive radio buttons choosing between a code search and an
 * artist-and-title search, the three line edits with their labels, and a search tool button whose
 * drop-down is the source menu. The edits' typing, change and Enter signals are re-emitted as the
 * box's own signals, so the owning form listens to the box rather than to each widget. setByCode
 * shows one set of boxes and hides the other without emitting criterionChosen, so code can bring
 * the box in line with the settings without it looking like a user choice.
 */
#include "tlookupcriteriabox.h"

#include "tlookupsourcemenu.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

TLookupCriteriaBox::TLookupCriteriaBox(QWidget *parent)
    : QGroupBox(QCoreApplication::translate("TWebServiceForm", "Recherche"), parent)
{
    setObjectName(QStringLiteral("grpSearch"));

    auto *grid = new QGridLayout(this);
    auto *criteria = new QGroupBox(QCoreApplication::translate("TWebServiceForm", "Critères"), this);
    criteria->setObjectName(QStringLiteral("rgCriteria"));
    auto *criteriaLayout = new QHBoxLayout(criteria);
    rbCode = new QRadioButton(QCoreApplication::translate("TWebServiceForm", "Code EAN"), criteria);
    rbCode->setObjectName(QStringLiteral("rbCode"));
    rbArtist = new QRadioButton(QCoreApplication::translate("TWebServiceForm", "Artiste && Titre"), criteria);
    rbArtist->setObjectName(QStringLiteral("rbArtist"));
    // The button group makes the two radio buttons exclusive; it is parented to the inner criteria
    // box and is deleted with it.
    auto *choice = new QButtonGroup(criteria);
    choice->addButton(rbCode);
    choice->addButton(rbArtist);
    criteriaLayout->addWidget(rbCode);
    criteriaLayout->addWidget(rbArtist);
    grid->addWidget(criteria, 0, 0, 1, 2);
    // Only rbCode is connected. With two exclusive buttons, its checked state alone tells which
    // criterion holds, and a single connection emits once per switch instead of once for the
    // button checked and once for the button unchecked.
    connect(rbCode, &QRadioButton::toggled, this, &TLookupCriteriaBox::criterionChosen);

    // Every edit is parented to this group box, not to the inner criteria box, because the grid
    // places them directly in its own rows.
    const auto box = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    zdsCode = box("zdsCode");
    zdsCode->setToolTip(
        QCoreApplication::translate("TWebServiceForm", "Code associé au film (EAN, ASIN...)"));
    m_codeLabel = new QLabel(QCoreApplication::translate("TWebServiceForm", "Code"), this);
    m_codeLabel->setBuddy(zdsCode);
    m_codeInfo = new QLabel(
        QCoreApplication::translate(
            "TWebServiceForm",
            "Vous pouvez rechercher un film en utilisant son code barre (EAN) ou sa référence Amazon (ASIN)"),
        this);
    m_codeInfo->setWordWrap(true);
    zdsArtist = box("zdsArtist");
    m_artistLabel = new QLabel(QCoreApplication::translate("TWebServiceForm", "Artiste"), this);
    zdsTitle = box("zdsTitle");
    m_titleLabel = new QLabel(QCoreApplication::translate("TWebServiceForm", "Titre"), this);
    grid->addWidget(m_codeLabel, 1, 0);
    grid->addWidget(zdsCode, 1, 1);
    grid->addWidget(m_codeInfo, 2, 0, 1, 2);
    grid->addWidget(m_artistLabel, 3, 0);
    grid->addWidget(zdsArtist, 3, 1);
    grid->addWidget(m_titleLabel, 4, 0);
    grid->addWidget(zdsTitle, 4, 1);
    // textEdited fires only for user typing, while textChanged also fires for setText, so
    // listeners can tell a user edit from a programmatic fill.
    for (QLineEdit *edit : {zdsCode, zdsArtist, zdsTitle}) {
        connect(edit, &QLineEdit::textEdited, this, &TLookupCriteriaBox::criteriaEdited);
        connect(edit, &QLineEdit::textChanged, this, &TLookupCriteriaBox::criteriaChanged);
        // Enter starts a search only while btnSearch is enabled, so the button's enabled state is
        // the single gate for both ways of starting a search.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (btnSearch->isEnabled())
                emit searchRequested();
        });
    }

    btnSearch = new QToolButton(this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QCoreApplication::translate("TWebServiceForm", "Lancer la recherche"));
    btnSearch->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // With MenuButtonPopup, a click on the main part emits searchRequested, and the arrow part
    // only opens the source menu.
    btnSearch->setPopupMode(QToolButton::MenuButtonPopup);
    m_siteMenu = new TLookupSourceMenu(btnSearch);
    btnSearch->setMenu(m_siteMenu);
    connect(btnSearch, &QToolButton::clicked, this, &TLookupCriteriaBox::searchRequested);
    grid->addWidget(btnSearch, 5, 0, 1, 2);
}

void TLookupCriteriaBox::setByCode(bool byCode)
{
    // Both buttons' signals are blocked so that setChecked emits no toggled and criterionChosen
    // fires only for the user's own clicks; the blockers release when they go out of scope.
    const QSignalBlocker blockCode(rbCode);
    const QSignalBlocker blockArtist(rbArtist);
    rbCode->setChecked(byCode);
    rbArtist->setChecked(!byCode);
    for (QWidget *widget : {static_cast<QWidget *>(zdsCode), static_cast<QWidget *>(m_codeLabel),
                            static_cast<QWidget *>(m_codeInfo)}) {
        // Hidden boxes are disabled as well, so they cannot take focus or input while the other
        // criterion is in use.
        widget->setVisible(byCode);
        widget->setEnabled(byCode);
    }
    for (QWidget *widget : {static_cast<QWidget *>(zdsArtist), static_cast<QWidget *>(zdsTitle),
                            static_cast<QWidget *>(m_artistLabel), static_cast<QWidget *>(m_titleLabel)}) {
        widget->setVisible(!byCode);
        widget->setEnabled(!byCode);
    }
}
