/*
 * Checks the measuring of markup against what TinyXML really does with the same text. The first
 * test passes each sample to parsed_extent and to Language::markup_extent without effective limits
 * and expects the same nesting depth and the same largest attribute count. The second test sets
 * small limits and checks that measuring ends one step beyond them, while a text exactly at the
 * limits is measured in full.
 */
#include "common_logic/markup_extent.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/parsed_extent.h"

namespace {

// Limits that none of the samples can reach, so that the measured numbers are the true ones and
// not cut short.
constexpr Language::MarkupExtent unlimited{INT_MAX, INT_MAX};

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Declares the encoding at the start of a text, which makes the parser take bytes from 0xC0 up as
// the start of longer sequences that may swallow the markup behind them.
const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

}  // namespace

// Each text is read by TinyXML and measured; both must agree on how deep the parser went and
// how many attributes it gave one element, also where markup hides in text, attribute values,
// comments, CDATA, declarations, entities or UTF-8 sequences, and where the parser fails.
TEST(MarkupExtent, MeasuresWhatTheParserReaches) {
    // Most samples repeat a piece five times so that a mistake shows in the depth. In the piece
    // with "/>" behind the tag, those two characters are text and the five elements nest; taking
    // them for an end would give a depth of one.
    const std::string cases[] = {
        "",
        "<TermListe><ID>1</ID><Term><Label>a</Label></Term></TermListe>",
        repeated("<a>/>", 5),
        repeated("<a x=\"/>\">", 5),
        repeated("<a x='</b>' y=\"'\">", 5),
        repeated("<a><!-- </a> -->", 5),
        repeated("<a><![CDATA[</a>]]>", 5),
        repeated("<a><?pi </a>?>", 5),
        repeated("<a><!DOCTYPE </a>>", 5),
        repeated("<a>&#x</x;", 5),
        repeated("<a>&#</#;", 5),
        repeated("<a>&#x1</a;", 5),
        repeated("<a>&amp;&lt;/a&gt;&</a>", 5),
        utf8 + repeated("<a>\xF0</a>", 5),
        utf8 + repeated("<a>\xE2</a>", 5),
        utf8 + repeated("<a x='\xF0'/>'>", 5),
        "\xEF\xBB\xBF" + repeated("<a>\xC3</a>", 5),
        "<?xml version='1.0' encoding='ISO-8859-1'?>" + repeated("<a>\xF0</a>", 5),
        "<?xml encoding='&#x55;TF-8'?>" + repeated("<a>\xF0</a>", 5),
        "<?xml encoding='&#x155;TF-8'?>" + repeated("<a>\xF0</a>", 5),
        "<?xml encoding='&#256;'?>" + repeated("<a>\xF0</a>", 5),
        "<?XML Encoding=utf8 ?>" + repeated("<a>\xF0</a>", 5),
        "<?xml version='1.0'?><?xml encoding='latin1'?>" + repeated("<a>\xF0</a>", 5),
        utf8 + repeated("<\xEF\xBB\xBF"
                        "a>",
                        5),
        utf8 + "<a>\xEF\xBF\xBE<b/>\xEF\xBB\xBF</a>",
        "<a><b></a></b>",
        "<a><b></bc></b></a>",
        "<a>< b>",
        "<a><_b><\xC3\xA9/></_b></a>",
        "<a>x<</a>",
        "<a></a ><b/>",
        "<a><b/></a>trailing",
        "<a b='1' c=\"2\" d=3 e=4/><f g='1'>",
        "<a b='1' b='2'><c/></a>",
        "<a b=1'><c/></a>",
        "<a b><c/></a>",
        "<a b=><c/></a>",
        "<a b='1",
        "<a/><b c='1' d='2' e='3'/>",
        "<!-- open",
        "<a><!-- open",
        "<a><![CDATA[open",
        "<?xml version='1.0",
        "<a/ >",
        "</a><b><c/></b>",
        "<a>\r\n\t<b>\xC2\xA0</b>\v</a>",
    };
    for (const std::string& text : cases) {
        const Language::MarkupExtent parsed = parsed_extent(text);
        const Language::MarkupExtent measured = Language::markup_extent(text, unlimited);
        // The sample is printed on failure, as the loop gives no other hint which one disagreed.
        EXPECT_EQ(measured.deepest_nesting, parsed.deepest_nesting) << text;
        EXPECT_EQ(measured.most_attributes, parsed.most_attributes) << text;
    }
}

TEST(MarkupExtent, StopsJustBehindItsLimits) {
    const Language::MarkupExtent limits{.deepest_nesting = 10, .most_attributes = 3};
    const Language::MarkupExtent deep = Language::markup_extent(repeated("<a>", 100000), limits);
    // Of 100000 nested elements the count ends at 11, one above the limit of 10. A caller can thus
    // tell a text beyond the limit from one that just reaches it.
    EXPECT_EQ(deep.deepest_nesting, 11);
    const Language::MarkupExtent wide =
        Language::markup_extent("<a b='' c='' d='' e='' f=''/>", limits);
    // The element has five attributes, but counting ends at the fourth, the first one beyond the
    // limit of 3.
    EXPECT_EQ(wide.most_attributes, 4);
    const Language::MarkupExtent within =
        Language::markup_extent(repeated("<a b='' c='' d=''>", 10), limits);
    // Ten levels with three attributes each meet both limits exactly and are reported unchanged,
    // so a limit itself is still allowed.
    EXPECT_EQ(within.deepest_nesting, 10);
    EXPECT_EQ(within.most_attributes, 3);
}
