/*
 * Holds a borrower's fields as grid cells, cutting each to its column length and keeping the
 * display name cell in step with the last and first names. assign() copies another borrower;
 * merge() marks each differing field as mixed for a joint edit.
 */
#include "tborrower.h"

#include "tloan.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <array>

namespace {

// Built at compile time; cells not set here, the display name and the comments, stay 0, meaning no
// limit.
constexpr std::array<int, BorrowerCol::Count> maxLengths = [] {
    std::array<int, BorrowerCol::Count> lengths{};
    using namespace BorrowerCol;
    lengths[LastName] = 50;
    lengths[FirstName] = 50;
    lengths[Address] = 255;
    lengths[PostalCode] = 50;
    lengths[City] = 100;
    lengths[Phone] = 20;
    lengths[Email] = 50;
    lengths[Code] = 50;
    return lengths;
}();

QString tr(const char *text)
{
    return QCoreApplication::translate("TBorrower", text);
}

} // namespace

TBorrower::TBorrower(const TConfiguration &settings) : TGridRow(BorrowerCol::Count), m_settings(&settings) {}

TColumnSpecs TBorrower::columnSpecs()
{
    return {
        {tr("Emprunteur"), SortText},
        {tr("Nom de l'emprunteur"), SortText},
        {tr("Prénom de l'emprunteur"), SortText},
        {tr("Adresse"), SortText},
        {tr("Code postal"), SortInteger},
        {tr("Ville"), SortText},
        {tr("Téléphone"), SortText},
        {tr("Email"), SortText},
        {tr("Commentaire"), SortText},
        {tr("Code"), SortText},
    };
}

int TBorrower::maxLength(int cell)
{
    // Cells out of range also give 0, no limit.
    return cell >= 0 && cell < BorrowerCol::Count ? maxLengths[size_t(cell)] : 0;
}

void TBorrower::setField(int i, const QString &text)
{
    // The display name is never set directly; it is rebuilt below whenever a name changes.
    if (i == BorrowerCol::Borrower)
        return;
    const int limit = maxLength(i);
    // A 60-character last name keeps its first 50 characters.
    setCell(i, limit > 0 && text.size() > limit ? text.left(limit) : text);
    if (i == BorrowerCol::LastName || i == BorrowerCol::FirstName)
        Cells[BorrowerCol::Borrower] = BuildFullName(LastName(), FirstName(), QString(), false, *m_settings);
}

bool TBorrower::owns(const TLoan &loan) const
{
    return loan.isFor(LastName(), FirstName());
}

void TBorrower::assign(const TBorrower &other)
{
    if (&other == this)
        return;
    // Going through setField cuts the lengths and rebuilds the display name from the copied names.
    for (int c = 0; c < BorrowerCol::Count; ++c)
        setField(c, other.cell(c));
    UserStyle = other.UserStyle;
    StateStyle = other.StateStyle;
    MixedStyle = false;
}

void TBorrower::merge(const TBorrower &other)
{
    const QString mixed = MixedValue();
    // Starts at LastName, past the display name, which setField rebuilds from the merged names.
    for (int c = BorrowerCol::LastName; c < BorrowerCol::Count; ++c) {
        if (cell(c) != other.cell(c))
            setField(c, mixed);
    }
    // Only ever set here; assign() clears it.
    if (UserStyle != other.UserStyle)
        MixedStyle = true;
}
