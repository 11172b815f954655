/*
 * Joins a fixed XMP frame, the title and an optional author into one packet, returned as UTF-8.
 */
#include "printing/PdfMetadata.h"

QByteArray PdfMetadata(const QString& title, const QString& author) {
    QString xmp = QStringLiteral(
        "<?xpacket begin=\"\xFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">");
    // Escaping keeps the XML well formed when the title holds & or <. This element is written even
    // for an empty title, unlike the creator below.
    xmp += QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") + title.toHtmlEscaped() +
           QStringLiteral("</rdf:li></rdf:Alt></dc:title>");
    if (!author.isEmpty())
        xmp += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>") + author.toHtmlEscaped() +
               QStringLiteral("</rdf:li></rdf:Seq></dc:creator>");
    xmp += QStringLiteral("<xmp:CreatorTool>Lexigrid</xmp:CreatorTool></rdf:Description></rdf:RDF></x:xmpmeta>"
                          "<?xpacket end=\"w\"?>");
    return xmp.toUtf8();
}
