#pragma once
// The form in which the quick filter compares texts: lower-cased and folded to plain letters
// ("Été" reads "ete"). A TFoldedText keeps the folded form of one record text from one filter run
// to the next and folds again only when the record holds another string than the one it folded.
#include <QString>
#include <QStringList>
#include <QStringView>

// The text lower-cased and folded with FoldAccents.
QString filterForm(const QString &text);
// Appends the filter form of the text.
void appendFilterForm(QString &out, QStringView text);

// The words of a filter text in their filter form: runs of letters and digits, apostrophes and
// hyphens; every other character separates words.
QStringList filterWords(const QString &text);

// Whether the word occurs in the text, characters compared as they are.
bool containsWord(QStringView text, QStringView word);

// With all, true when every word occurs in the folded text; otherwise when at least one does. No
// words: true with all, false without.
bool wordsMatch(const QStringList &words, QStringView folded, bool all);

// The same characters, known without reading them: the same buffer (a copy kept of the first
// keeps a shared buffer alive, so that a record's text that changed is another buffer), or both
// empty.
inline bool sameStringBuffer(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
}

class TFoldedText
{
public:
    // Takes the record's text as it is now; true when it is another text than the one seen last.
    bool see(const QString &text)
    {
        if (m_seen && sameStringBuffer(m_source, text))
            return false;
        m_source = text;
        m_seen = true;
        m_folded = false;
        return true;
    }
    // The folded form of the text seen last.
    const QString &folded()
    {
        if (!m_folded) {
            m_text = filterForm(m_source);
            m_folded = true;
        }
        return m_text;
    }
    const QString &of(const QString &text)
    {
        see(text);
        return folded();
    }

private:
    QString m_source;
    QString m_text;
    bool m_seen = false;
    bool m_folded = false;
};
