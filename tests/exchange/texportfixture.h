#pragma once
// Small databases built in memory for the export and import tests.
#include "tartist.h"
#include "tborrower.h"
#include "tconfiguration.h"
#include "texportsource.h"
#include "tloan.h"
#include "tmovie.h"

#include <memory>
#include <vector>

struct TExportFixture
{
    TExportFixture();

    TMovie &addMovie(const QString &title, const QString &rating = {});
    TExportSource source(TExchangeKind kind = TExchangeKind::Movies);
    // A movie with every field, list and flag filled (pictures as given), and one of each other kind.
    void fillEveryKind(const QStringList &pictures = {});

    TConfiguration settings;
    std::vector<std::unique_ptr<TMovie>> movies;
    std::vector<std::unique_ptr<TArtist>> artists;
    std::vector<std::unique_ptr<TBorrower>> borrowers;
    std::vector<std::unique_ptr<TLoan>> loans;
};
