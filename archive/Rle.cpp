#include "archive/ByteLayer.h"
#include "archive/Decoders.h"
#include "archive/RleFormat.h"

void ExpandRLE(TByteLayer& layer) {
    unsigned char lastch = 0;
    for (;;) {
        const unsigned char ch = layer.GetChar();
        if (layer.InputEOF)
            return;
        if (ch != RLEescapechar) {
            layer.PutChar(ch);
        } else {
            // The count byte is taken as it comes: a lone escape at the end counts as 0.
            const unsigned char n = layer.GetChar();
            if (n == 0)
                layer.PutChar(RLEescapechar);
            for (int k = 1; k < n; ++k)
                layer.PutChar(lastch);
        }
        lastch = ch;
    }
}
