#pragma once
// The form in which the quick filter compares texts: lower-cased and folded to plain letters
// ("Été" reads "ete"). A TFoldedText keeps the folded form of one record text from one filter run
// to the next and folds again only when the record holds another string than the one it folded.
#include <QString>
#include <QStringList>
#include <QStringView>

// The text lower-cased and folded with FoldAccents.
QString filterForm(const QString &text);

// The words of a filter text in their filter form: runs of letters and digits, apostrophes and
// hyphens; every other character separates words.
QStringList filterWords(const QString &text);

// With all, true when every word occurs in the folded text; otherwise when at least one does. No
// words: true with all, false without.
bool wordsMatch(const QStringList &words, QStringView folded, bool all);

class TFoldedText
{
public:
    const QString &of(const QString &text)
    {
        // A string shared with the one folded last time holds the same characters: a record's
        // text that changed is another string (the copy kept here makes a change detach it).
        if (!m_folded || !m_source.isSharedWith(text)) {
            m_source = text;
            m_text = filterForm(text);
            m_folded = true;
        }
        return m_text;
    }

private:
    QString m_source;
    QString m_text;
    bool m_folded = false;
};
