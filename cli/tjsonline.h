#pragma once
// Builds one line of JSON with its keys in the order they are added (the dump's readers compare
// lines, and a fixed order keeps them readable).
#include <QByteArray>
#include <QString>
#include <QStringList>

class TJsonLine
{
public:
    TJsonLine &beginObject(const char *key = nullptr);
    TJsonLine &endObject();
    TJsonLine &value(const char *key, const QString &text);
    TJsonLine &value(const char *key, qint64 number);
    TJsonLine &value(const char *key, bool flag);
    TJsonLine &rawValue(const char *key, const QByteArray &json);
    TJsonLine &array(const char *key, const QStringList &texts);
    const QByteArray &bytes() const { return m_out; }

    static void appendString(QByteArray &out, const QString &text);

private:
    void key(const char *name);

    QByteArray m_out;
    bool m_needComma = false;
};
