#include "tfoldedtext.h"

#include "ttexthelpers.h"

#include <memory>

namespace {

// Marks a character whose filter form is not one character of its own (a surrogate, or a
// capital that lower-cases to two characters): a text holding one is folded the long way.
constexpr char16_t longWay = 0xFFFF;

// The filter form of every character of the basic plane, made once.
const char16_t *filterTable()
{
    static const std::unique_ptr<char16_t[]> table = [] {
        auto made = std::make_unique<char16_t[]>(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c) {
            const QChar single{char16_t(c)};
            const QString form = single.isSurrogate() ? QString() : FoldAccents(QString(single).toLower());
            made[c] = form.size() == 1 ? form.at(0).unicode() : longWay;
        }
        return made;
    }();
    return table.get();
}

} // namespace

void appendFilterForm(QString &out, QStringView text)
{
    const char16_t *table = filterTable();
    const qsizetype start = out.size();
    const qsizetype size = text.size();
    out.resize(start + size);
    const auto *in = reinterpret_cast<const char16_t *>(text.data());
    auto *written = reinterpret_cast<char16_t *>(out.data()) + start;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t form = table[in[i]];
        if (form == longWay && in[i] != longWay) {
            out.truncate(start);
            out += FoldAccents(text.toString().toLower());
            return;
        }
        written[i] = form;
    }
}

QString filterForm(const QString &text)
{
    QString result;
    appendFilterForm(result, text);
    return result;
}

QStringList filterWords(const QString &text)
{
    return SplitWords(filterForm(text), true);
}

bool containsWord(QStringView text, QStringView word)
{
    const qsizetype size = word.size();
    if (size == 0)
        return true;
    const QChar first = word.front();
    const QStringView rest = word.sliced(1);
    const qsizetype last = text.size() - size;
    // The first letter is looked for quickly; the rest is compared where it is found.
    for (qsizetype from = 0; from <= last;) {
        const qsizetype at = text.sliced(from, last - from + 1).indexOf(first);
        if (at < 0)
            return false;
        from += at + 1;
        if (text.sliced(from, size - 1) == rest)
            return true;
    }
    return false;
}

bool wordsMatch(const QStringList &words, QStringView folded, bool all)
{
    for (const QString &word : words) {
        const bool found = containsWord(folded, word);
        if (found != all)
            return found;
    }
    return all;
}
