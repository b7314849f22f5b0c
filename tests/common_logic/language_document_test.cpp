/*
 * Checks that damaged or oversized language files are skipped without a crash, and that ordinary
 * ones are read just as TinyXML itself reads them. The tests of damaged files write one next to a
 * good file and let a child process load the folder, so that a crash shows as a failed exit check
 * instead of ending the test program. The last test loads each file twice, through
 * TiXmlDocument::LoadFile and through Language::load_language_document, and compares the outcomes
 * as text.
 */
#include "common_logic/language_document.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <string>

#include "common_logic/language_manager.h"
#include "tests/support/fenced_arrays.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const std::string good_language =
    declaration +
    "<TermListe><ID>1</ID><Term><InternalName>main_title</InternalName><Label>Titel</Label>"
    "</Term></TermListe>";

// Loads the folder's language files in a child process, which ends with 0 when exactly the good
// file was loaded; a read past a buffer or a stack overflow ends it by a signal.
void expect_only_the_good_file_loaded(const TempFolder& folder) {
    // The statement has to end the child process itself; returning from it would count as a
    // failure. The empty pattern accepts whatever the child writes to its error output.
    EXPECT_EXIT(
        {
            const FencedArrays fence;
            Language::Manager catalogue;
            catalogue.load_language_files(folder.path() / "lang");
            std::exit(catalogue.locations.size() == 1 && catalogue.locations[0]->id == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Turns the outcome of a load into one text, so that two loads compare equal when both fail with
// the same error number or both print the same tree.
std::string printed(TiXmlDocument& document, bool loaded) {
    if (!loaded) {
        return "error " + std::to_string(document.ErrorId());
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

}  // namespace

TEST(LanguageDocument, ATextEndingInsideAUtf8SequenceIsNotReadPastItsEnd) {
    // 0xEE opens a UTF-8 sequence of three bytes and 0xF0 one of four, so these texts end two, two
    // and three bytes too early.
    for (const std::string& unfinished :
         {declaration + "<TermListe><ID>1</ID><Term><Label>a\xEE",
          declaration + "<TermListe><ID>1</ID><Term><Label>a\xF0\x9F",
          declaration + "<TermListe a='\xF0"}) {
        TempFolder folder;
        folder.write("lang/unfinished.xml", unfinished);
        folder.write("lang/good.xml", good_language);
        expect_only_the_good_file_loaded(folder);
    }
}

// Nesting far beyond the parser's stack, also where the closing-looking markup of each level sits
// in text, an attribute value, a comment, CDATA, a processing instruction, a character
// reference or a UTF-8 sequence and so closes nothing.
TEST(LanguageDocument, AFileNestedDeeperThanAnyLanguageFileIsSkipped) {
    for (const std::string& level :
         {std::string("<a>"), std::string("<a>/>"), std::string("<a x='/>'>"),
          std::string("<a><!--</a>-->"), std::string("<a><![CDATA[</a>]]>"),
          std::string("<a><?p </a>?>"), std::string("<a>&#x</x;"), std::string("<a>\xF0</a>")}) {
        std::string deep = declaration + "<TermListe><ID>2</ID>";
        for (int i = 0; i < 60000; ++i) {
            deep += level;
        }
        TempFolder folder;
        folder.write("lang/deep.xml", deep);
        folder.write("lang/good.xml", good_language);
        expect_only_the_good_file_loaded(folder);
    }
}

TEST(LanguageDocument, AFileWithAnElementOfCountlessAttributesIsSkipped) {
    std::string wide = declaration + "<TermListe";
    // The names run from a0 to a49999, all different, because TinyXML stops with an error at a
    // repeated attribute name and would then not reach a large count.
    for (int i = 0; i < 50000; ++i) {
        wide += " a" + std::to_string(i) + "=''";
    }
    TempFolder folder;
    folder.write("lang/wide.xml", wide + "><ID>2</ID></TermListe>");
    folder.write("lang/good.xml", good_language);
    expect_only_the_good_file_loaded(folder);
}

TEST(LanguageDocument, ReadsEveryOtherFileAsTinyXmlsOwnLoadingDoes) {
    const std::string source =
        std::getenv("VANDOR_SOURCE_DIR") ? std::getenv("VANDOR_SOURCE_DIR") : ".";
    TempFolder folder;
    // The zero byte in nul.xml needs the explicit length: 33 characters stand before it, three
    // after it, and the literal's own terminator makes 38. A plain literal would end at the zero
    // byte.
    const std::filesystem::path files[] = {
        std::filesystem::path(source) / "lang" / "en.xml",
        std::filesystem::path(source) / "lang" / "de.xml",
        folder.write("crlf.xml",
                     "<TermListe>\r\n<ID>1</ID>\r<Label>a\r\n\r\nb</Label></TermListe>"),
        folder.write("nul.xml", std::string("<TermListe><ID>1</ID></TermListe>\0<x>", 38)),
        folder.write("latin1.xml", "<TermListe><Label>caf&#xE9; \xE9  &amp; &</Label></TermListe>"),
        folder.write("bom.xml", "\xEF\xBB\xBF<TermListe><Label>\xC3\xA9</Label></TermListe>"),
        folder.write("deeper.xml", std::string(50, '<') + "x" + std::string(50, '>')),
        folder.write("empty.xml", ""),
        folder.write("unclosed.xml", declaration + "<TermListe><ID>1</ID>"),
        folder.write("after_root.xml", "<TermListe></TermListe>\xEE"),
        folder.write("markup.xml",
                     "<?xml version='1.0'?><!DOCTYPE t><TermListe a='&lt;/x>' b=\"'\"><!-- </x> -->"
                     "<?p </y>?><ID>1<![CDATA[</z>]]></ID><Term><Label/></Term></TermListe>"),
    };
    for (const auto& file : files) {
        TiXmlDocument own;
        TiXmlDocument guarded;
        const bool own_loaded = own.LoadFile(file.string().c_str());
        const bool guarded_loaded = Language::load_language_document(guarded, file);
        EXPECT_EQ(printed(guarded, guarded_loaded), printed(own, own_loaded)) << file;
    }
}
