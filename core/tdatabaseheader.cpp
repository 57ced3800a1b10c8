/*
 * Builds a new database's header with its default labels translated in the TConfiguration context;
 * the other fields stay empty.
 */
#include "tdatabaseheader.h"

#include <QCoreApplication>

TDatabaseHeader TDatabaseHeader::newDatabase()
{
    TDatabaseHeader header;
    for (QString &label : header.FlagLabel)
        label = QCoreApplication::translate("TConfiguration", "à compléter");
    header.PublisherLabel = QCoreApplication::translate("TConfiguration", "Studio");
    return header;
}
