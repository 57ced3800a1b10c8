#pragma once
// The borrower chooser of the reservations (the window TBorrowerForm, titled "Réservation"):
// last name, first name and code with name completion. It is filled from a TBorrowerName and,
// once the reservation checks pass on OK, writes the boxes back into it.
#include "tborrowerform.h"

#include <QDialog>

class QComboBox;
class TBorrowerDatabase;
class TCatalogue;

// The borrower name completion of three editable boxes: what is typed or chosen in one of them is
// completed from the borrower database, and the other two receive the found borrower's name and
// code. The database must outlive the boxes.
void ConnectBorrowerCompletion(const TBorrowerDatabase &borrowers, QComboBox *lastName, QComboBox *firstName,
                               QComboBox *code);

class TBorrowerChooser : public QDialog
{
    Q_OBJECT
public:
    TBorrowerChooser(TCatalogue &catalogue, TBorrowerName &name, QWidget *parent = nullptr);

    QComboBox *cbxLastName = nullptr;
    QComboBox *cbxFirstName = nullptr;
    QComboBox *cbxCode = nullptr;

    TBorrowerName currentName() const;

public slots:
    void accept() override;

private:
    TCatalogue &m_catalogue;
    TBorrowerName &m_name;
};
