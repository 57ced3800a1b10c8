// The letter search of a grid.
#include "tgridtestfixture.h"

#include <algorithm>
#include <vector>

namespace {

TEST_F(GridTest, LetterSearchTakesTwoLettersWithin500Ms)
{
    declare({"Nom", "Genre"});
    // Sorted by name, rows 1 to 5 hold Alpha, Beta, Bravo, Charlie and Delta.
    column("Nom")->SortIndex = 1;
    for (const char *name : {"Delta", "Alpha", "Bravo", "Beta", "Charlie"})
        add({name, "x"});
    fill();
    grid.setVisibleRowCount(2);
    struct Step
    {
        char letter;
        qint64 at;
        int found;
    };
    // A letter within 500 ms of the previous one extends the search, so b finds Beta and br finds
    // Bravo. The e at 1900 comes 600 ms after r, so it starts afresh and finds nothing, as does
    // ed. A lone d finds Delta, and a digit finds nothing.
    const Step steps[] = {{'b', 1000, 2},  {'r', 1300, 3}, {'e', 1900, -1},
                          {'d', 2000, -1}, {'d', 2600, 5}, {'1', 3000, -1}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.at);
        EXPECT_EQ(grid.letterTyped(QLatin1Char(step.letter), step.at), step.found);
    }
    // The found row becomes current and, with two rows visible, is scrolled to the bottom of the
    // view.
    EXPECT_EQ(grid.currentRow(), 5);
    EXPECT_EQ(grid.topRow(), 4);

    // Grouped, only group rows are searched: Drame (Bravo, Charlie, Delta), then x (Alpha, Beta).
    for (int i = 2; i < 5; ++i)
        records.at(i)->setCell(1, u8("Drame"));
    grid.groupOn(column("Genre"), true);
    // With groups Drame at row 1 and x at row 5, b matches no group row.
    EXPECT_EQ(grid.letterTyped(u'b', 10000), -1);
    EXPECT_EQ(grid.letterTyped(u'x', 20000), 5);
    EXPECT_EQ(grid.letterTyped(u'd', 30000), 1);
}

} // namespace
