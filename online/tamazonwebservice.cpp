#include "tamazonwebservice.h"

#include "tamazonrequest.h"
#include "tclock.h"
#include "tcodec.h"
#include "tprogramfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The texts of this file, in the translation context that the translation tool gives them.
struct TAmazonWebServiceTexts
{
    Q_DECLARE_TR_FUNCTIONS(TAmazonWebService)
};

constexpr int MaxTotalResults = 100;
constexpr int MaxTotalPages = 10;

// Why an answer is refused before anything else reads it; empty when it is not. The answers
// never declare a document type (one that does could expand entities) and nest a few levels: an
// answer nested deeper would make the indentation, and every reader after it, grow with the
// square of its depth. One pass, in time linear in the answer.
QString refusalOf(const QByteArray &answer)
{
    QXmlStreamReader reader(answer);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return TAmazonWebServiceTexts::tr("Incorrect XML file received");
        case QXmlStreamReader::StartElement:
            if (++depth > TAmazonWebService::MaxAnswerDepth)
                return TAmazonWebServiceTexts::tr("Réponse refusée : ses éléments sont imbriqués sur plus de %1 niveaux")
                    .arg(TAmazonWebService::MaxAnswerDepth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return QString();
}

// The answer indented two blanks a level; nullopt when it is not well-formed XML.
std::optional<QString> indented(const QByteArray &answer)
{
    QString result;
    QXmlStreamReader reader(answer);
    // Prefixes as the answer wrote them, not invented ones.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return std::nullopt;
        // Blank text between elements is replaced by the writer's own indentation.
        if (reader.isWhitespace())
            continue;
        writer.writeCurrentToken(reader);
    }
    return result;
}

// An answer that declares UTF-8 (or nothing, which means the same) but is not, written in the
// Windows-1252 of older servers: its bytes read as such and written again as UTF-8. Other answers
// are read as they are.
QByteArray inDeclaredEncoding(const QByteArray &answer)
{
    QXmlStreamReader reader(answer);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartDocument) {
    }
    const QString declared = reader.documentEncoding().toString().toLower();
    if (!declared.isEmpty() && declared != QLatin1String("utf-8") && declared != QLatin1String("utf8"))
        return answer;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(answer);
    if (!utf8.hasError())
        return answer;
    return TCodec::decode(answer).toUtf8();
}

// Whichever client sends: the service tells why it refused a request in the body of its error
// answer, and no answer may grow without bound.
template<typename Client>
void prepare(Client &client)
{
    client.setKeepErrorAnswers(true);
    client.setMaxAnswerBytes(TAmazonWebService::MaxAnswerBytes);
}

int boundedNumber(const QString &text, int maximum)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0)
        return 0;
    return int(std::min<qlonglong>(value, maximum));
}

} // namespace

TAmazonWebService::TAmazonWebService(TLookupConfiguration configuration)
    : Http(&m_ownHttp), IeHttp(&m_ownIeHttp), SaveXmlFolder(TProgramFolder::path()),
      m_configuration(std::move(configuration)),
      m_sleep([](int milliseconds) { QThread::msleep(ulong(milliseconds)); })
{
    // Either transport gives up on an answer that has not come whole after a minute and a half.
    m_ownIeHttp.setTimeoutSeconds(AnswerTimeoutSeconds);
    m_ownHttp.setTimeoutSeconds(AnswerTimeoutSeconds);
}

TAmazonWebService::~TAmazonWebService() = default;

void TAmazonWebService::setSleep(Sleep sleep)
{
    m_sleep = std::move(sleep);
}

QString TAmazonWebService::ConfigurationProblem() const
{
    return m_configuration.missingText(WebSite);
}

bool TAmazonWebService::LookupItem(const QString &code, int page)
{
    TAmazonRequest::Parameters parameters;
    parameters.operation = TAmazonRequest::Operation::ItemLookup;
    parameters.name = QStringLiteral("ItemId");
    parameters.value = code.trimmed();
    parameters.group = ResultGroup;
    parameters.page = page;
    parameters.idType = IdType;
    parameters.searchIndex = ItemSearch;
    return request(parameters);
}

bool TAmazonWebService::SearchItems(const QString &keywords, const QString &title, int page)
{
    TAmazonRequest::Parameters parameters;
    parameters.operation = TAmazonRequest::Operation::ItemSearch;
    parameters.name = QStringLiteral("Keywords");
    const QString words = keywords.trimmed();
    const QString titleWords = title.trimmed();
    parameters.value = words.isEmpty() || titleWords.isEmpty()
                           ? QString(words + titleWords)
                           : QString(words + QLatin1Char(' ') + titleWords);
    parameters.group = SearchGroup;
    parameters.page = page;
    parameters.searchIndex = ItemSearch;
    return request(parameters);
}

bool TAmazonWebService::request(TAmazonRequest::Parameters parameters)
{
    clearResults();
    if (!Http) {
        m_lastError = TAmazonWebServiceTexts::tr("Aucun client HTTP n'est disponible");
        return false;
    }
    const QString problem = ConfigurationProblem();
    if (!problem.isEmpty()) {
        m_lastError = problem;
        return false;
    }
    parameters.endpoint = m_configuration.endpoint(WebSite);
    parameters.accessKey = m_configuration.accessKey;
    parameters.associateTag = m_configuration.associateTag(WebSite);
    m_group = parameters.group;
    const QString url = TAmazonRequest::sign(TAmazonRequest::url(parameters, TClock::current().now()),
                                             m_configuration.secretKey.toUtf8());
    return send(url);
}

bool TAmazonWebService::send(const QString &url)
{
    waitForTurn();
    m_timestamp = TClock::current().now().toLocalTime().toString(QStringLiteral("yyyyMMdd_hhmmsszzz"));
    saveXml(QStringLiteral("url_"), url.toUtf8());
    return sendWith(url, AlternativeMode && IeHttp);
}

bool TAmazonWebService::sendWith(const QString &url, bool alternative)
{
    const QString mark = alternative ? QStringLiteral("m2_") : QStringLiteral("m1_");
    QByteArray answer;
    QString error;
    if (alternative)
        prepare(*IeHttp);
    else
        prepare(*Http);
    const bool received = alternative ? IeHttp->get(url, &answer, &error) : Http->get(url, &answer, &error);
    if (!received) {
        // The service's own reason, when its error answer gives one, says more than the status.
        const QByteArray errorAnswer = alternative ? IeHttp->lastErrorAnswer() : Http->lastErrorAnswer();
        if (!errorAnswer.isEmpty() && refusalOf(errorAnswer).isEmpty())
            parseAnswer(errorAnswer);
        if (m_lastError.isEmpty() || m_lastError == TAmazonWebServiceTexts::tr("Incorrect XML file received"))
            m_lastError = error;
        m_items.clear();
        return false;
    }
    if (answer.size() > MaxAnswerBytes) {
        m_lastError = TAmazonWebServiceTexts::tr("Problem on XML file received");
        return false;
    }
    saveXml(QStringLiteral("raw_") + mark, answer);
    if (!answer.toLower().contains("<?xml version")) {
        if (alternative) {
            AlternativeMode = false;
            m_lastError = TAmazonWebServiceTexts::tr("Incorrect XML file received");
            return false;
        }
        if (IeHttp) {
            AlternativeMode = true;
            return sendWith(url, true);
        }
        m_lastError = TAmazonWebServiceTexts::tr("Problem on XML file received");
        return false;
    }
    answer = inDeclaredEncoding(answer);
    const QString refusal = refusalOf(answer);
    if (!refusal.isEmpty()) {
        m_lastError = refusal;
        return false;
    }
    // An answer cut short keeps the items read before the break; it is shown as it came.
    const std::optional<QString> formatted = indented(answer);
    m_lastAnswer = formatted ? *formatted : QString::fromUtf8(answer);
    if (formatted)
        saveXml(QStringLiteral("format_") + mark, m_lastAnswer.toUtf8());
    return parseAnswer(answer);
}

bool TAmazonWebService::parseAnswer(const QByteArray &answer)
{
    QXmlStreamReader reader(answer);
    if (!reader.readNextStartElement()) {
        m_lastError = TAmazonWebServiceTexts::tr("Incorrect XML file received");
        return false;
    }
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Items")) {
            while (reader.readNextStartElement()) {
                const QStringView name = reader.name();
                if (name == QLatin1String("Item")) {
                    auto item = std::make_unique<TAmazonDVD>(this);
                    item->detailLevel = m_group;
                    item->ReadFromXml(reader);
                    m_items.push_back(std::move(item));
                } else if (name == QLatin1String("Request")) {
                    readErrors(reader);
                } else if (name == QLatin1String("TotalResults")) {
                    m_totalResults = boundedNumber(
                        reader.readElementText(QXmlStreamReader::SkipChildElements), MaxTotalResults);
                } else if (name == QLatin1String("TotalPages")) {
                    m_totalPages = boundedNumber(reader.readElementText(QXmlStreamReader::SkipChildElements),
                                                 MaxTotalPages);
                } else {
                    reader.skipCurrentElement();
                }
            }
        } else if (reader.name() == QLatin1String("Error")) {
            // An answer refusing the whole request (a wrong signature, an unknown key) holds its
            // error at the top.
            readErrors(reader, true);
        } else {
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError() && m_items.empty() && m_lastError.isEmpty())
        m_lastError = TAmazonWebServiceTexts::tr("Incorrect XML file received");
    return !m_items.empty();
}

void TAmazonWebService::readErrors(QXmlStreamReader &reader, bool isError)
{
    // The reader stands on the start of the element searched (depth 0); Message elements inside an
    // Error element give the error text (the last one wins).
    int depth = 0;
    int errorDepth = isError ? 0 : -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() == QLatin1String("Error") && errorDepth < 0) {
                errorDepth = depth;
            } else if (reader.name() == QLatin1String("Message") && errorDepth >= 0) {
                const QString message = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                if (!message.isEmpty())
                    m_lastError = message;
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                return;
            if (depth == errorDepth)
                errorDepth = -1;
            --depth;
        }
    }
}

void TAmazonWebService::CopyResults(std::vector<std::unique_ptr<TAmazonDVD>> &target) const
{
    target.clear();
    target.reserve(m_items.size());
    for (const std::unique_ptr<TAmazonDVD> &item : m_items) {
        auto copy = std::make_unique<TAmazonDVD>(item->service());
        copy->Assign(*item);
        target.push_back(std::move(copy));
    }
}

void TAmazonWebService::RefreshRates()
{
    if (m_currency.ratesLoaded() || m_configuration.ratesUrl.isEmpty())
        return;
    THttpClient client = Http ? *Http : THttpClient();
    client.setProgress({});
    QByteArray document;
    if (client.get(m_configuration.ratesUrl, &document) && document.size() <= MaxAnswerBytes)
        m_currency.readRates(document);
}

void TAmazonWebService::clearResults()
{
    m_items.clear();
    m_lastError.clear();
    m_lastAnswer.clear();
    m_totalResults = 0;
    m_totalPages = 0;
}

void TAmazonWebService::waitForTurn()
{
    if (m_lastRequest.isValid()) {
        const qint64 elapsed = m_lastRequest.msecsTo(TClock::current().now());
        if (elapsed >= 0 && elapsed < RequestIntervalMilliseconds && m_sleep)
            m_sleep(int(RequestIntervalMilliseconds - elapsed));
    }
    m_lastRequest = TClock::current().now();
}

void TAmazonWebService::saveXml(const QString &prefix, const QByteArray &content) const
{
    if (!SaveXml)
        return;
    // Diagnostics only: a folder that cannot be written loses the dump, not the request.
    QSaveFile file(QDir(SaveXmlFolder).filePath(prefix + m_timestamp + QLatin1String(".xml")));
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        file.commit();
}
