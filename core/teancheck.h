#pragma once
// The check of a product code as an EAN (the 8- and 13-digit GS1 codes), shared by the movie
// editor's code colouring and the web lookup's choice between an EAN and a product number.
#include <QString>

// "-" and blanks do not count. A code of 8 or 13 characters passes when its last digit is the GS1
// check digit of the others (a character that is not a digit counts as 0); a code of 11 or 12
// characters is padded with "0" on the left to 13 first. Any other length fails. A passing code
// is replaced by its cleaned (and padded) form; a failing one is left as it was.
bool PassesEanCheck(QString &code);
