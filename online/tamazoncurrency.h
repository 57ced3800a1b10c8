#pragma once
// The exchange-rate table of the lookup: one rate per currency, as units of that currency for one
// euro; built-in rates until the day's rates of the reference-rate document are read. Converts the
// list prices of the products into the main currency.
#include "tamazonenums.h"
#include "tamazonitemparts.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

class TAmazonCurrency
{
public:
    TAmazonCurrency();

    // "EUR", "USD", "JPY", "GBP", "CND", "FRF", "CNY".
    static QString code(TAmazonMainCurrency currency);
    // "€", "$", "¥", "£", "$CA", "F", "Ұ".
    static QString sign(TAmazonMainCurrency currency);
    // A code ("CAD" is read as "CND"); nullopt for an unknown one.
    static std::optional<TAmazonMainCurrency> fromCode(const QString &code);
    // A sign ("$US" is read as "$", "C$" as "$CA"); nullopt for an unknown one.
    static std::optional<TAmazonMainCurrency> fromSign(const QString &sign);

    // Units of the currency for one euro.
    double rate(TAmazonMainCurrency currency) const;
    void setRate(TAmazonMainCurrency currency, double unitsPerEuro);
    // The day's rates were read; they are read at most once.
    bool ratesLoaded() const { return m_ratesLoaded; }

    // A code or a sign; nullopt for an unknown one.
    static std::optional<TAmazonMainCurrency> fromCodeOrSign(const QString &text);
    // The amount in the other currency, unrounded.
    double convertAmount(double amount, TAmazonMainCurrency from, TAmazonMainCurrency to) const;

    // Reads the reference-rate document: the rates of USD, JPY, GBP, CAD and CNY replace the
    // table's. False (the table unchanged) when the document holds none of them.
    bool readRates(const QByteArray &document);

    // The price in the main currency: unchanged when it already is in it; else the amount (an
    // amount text of the system's locale) converted with two decimals. An unknown currency or an
    // amount that is no number leaves the price as it was.
    TAmazonPrice convert(const TAmazonPrice &price, TAmazonMainCurrency main) const;

private:
    std::map<TAmazonMainCurrency, double> m_rates;
    bool m_ratesLoaded = false;
};
