// Any bytes read as RTF end in a document no larger than the input allows, without a
// crash, a hang or unbounded memory.

#include "formats/RtfReader.h"

#include <cstdint>
#include <cstdlib>

using namespace vintoral;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const rtf::Document doc = rtf::read(bytes);
    qsizetype chars = 0;
    for (const rtf::Paragraph &p : doc.paragraphs)
        for (const rtf::Run &r : p.runs)
            chars += r.text.size();
    // every shown character and paragraph comes from at least one input byte
    if (chars > static_cast<qsizetype>(size) ||
        doc.paragraphs.size() > static_cast<qsizetype>(size) + 1)
        std::abort();
    return 0;
}
