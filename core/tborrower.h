#pragma once
// A person to whom movies are lent: name, address, telephone, e-mail, a card or barcode number and
// comments, in ten text cells (the display name computed from the last and first name).
#include "tcolumnspec.h"
#include "tgridrow.h"

#include <QList>

class TConfiguration;
class TLoan;

namespace BorrowerCol {
enum : int {
    Borrower = 0, LastName, FirstName, Address, PostalCode, City, Phone, Email, Comments, Code,
    Count
};
}

class TBorrower : public TGridRow
{
public:
    // The settings decide how the display name is built; they must outlive the borrower.
    explicit TBorrower(const TConfiguration &settings);

    // The columns of grdBorrowers, one per cell.
    static TColumnSpecs columnSpecs();
    // The maximum number of characters a setter keeps in a cell; 0 for no limit.
    static int maxLength(int cell);
    // Sets cell i through its setter: cut to the field length, the display name rebuilt.
    void setField(int i, const QString &text);

    const QString &DisplayName() const { return cell(BorrowerCol::Borrower); }
    const QString &LastName() const { return cell(BorrowerCol::LastName); }
    const QString &FirstName() const { return cell(BorrowerCol::FirstName); }
    const QString &Address() const { return cell(BorrowerCol::Address); }
    const QString &PostalCode() const { return cell(BorrowerCol::PostalCode); }
    const QString &City() const { return cell(BorrowerCol::City); }
    const QString &Phone() const { return cell(BorrowerCol::Phone); }
    const QString &Email() const { return cell(BorrowerCol::Email); }
    const QString &Comments() const { return cell(BorrowerCol::Comments); }
    const QString &Code() const { return cell(BorrowerCol::Code); }

    void SetLastName(const QString &v) { setField(BorrowerCol::LastName, v); }
    void SetFirstName(const QString &v) { setField(BorrowerCol::FirstName, v); }
    void SetAddress(const QString &v) { setField(BorrowerCol::Address, v); }
    void SetPostalCode(const QString &v) { setField(BorrowerCol::PostalCode, v); }
    void SetCity(const QString &v) { setField(BorrowerCol::City, v); }
    void SetPhone(const QString &v) { setField(BorrowerCol::Phone, v); }
    void SetEmail(const QString &v) { setField(BorrowerCol::Email, v); }
    void SetComments(const QString &v) { setField(BorrowerCol::Comments, v); }
    void SetCode(const QString &v) { setField(BorrowerCol::Code, v); }

    // The loan belongs to this borrower: same last and first name, case counting.
    bool owns(const TLoan &loan) const;

    // Takes every value of the other borrower: cells and styles.
    void assign(const TBorrower &other);
    // Merges a further borrower into this working borrower of a joint edit.
    void merge(const TBorrower &other);

    const TConfiguration &settings() const { return *m_settings; }

    QString HintText() const override { return {}; }

    // The styles differ among the borrowers merged for a joint edit.
    bool MixedStyle = false;
    // Rebuilt each time the borrower's loans are looked at; not owned.
    QList<TLoan *> OpenLoans;
    QList<TLoan *> ReminderLoans;

private:
    const TConfiguration *m_settings;
};
