/*
 * Expands small templates from a temporary folder and compares what is left inside the root
 * element, or the message of the fault. Beyond expressions, conditions and loops, the tests settle
 * which variables macros and includes can see and which they leave behind for their caller.
 */
#include "bake/template/Template.h"
#include "bake/core/Xml.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Template : testing::Test {
    TempFolder folder;

    std::string expand(const std::string& body) const {
        // The source lies in screen, and includes are found beside the including file, as
        // _part.xml is, or from the root of the folder, as shared/kit.svg is.
        const auto source = folder.write("screen/main.xml", "<root>" + body + "</root>");
        return bake::innerXml(bake::expandTemplate(source, folder.path)->document_element());
    }
};

TEST_F(Template, WorksOutExpressions) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 + 2 * -n - 8 / 2 / 2", "-7"},
        {"-1 % n", "2"},
        {"word + '_' + pad(n, 2)", "ore_03"},
        {"n >= 3 and not (word == 'x' or unset) ? .5 : unset + 1", ".5"},
        {"unset ?? n ?? 1 / 0", "3"},
        {"pick(4, 'a', 'b', 'c')", "b"},
        {"max(1, n, 2) * cos(60)", "1.5"},
        {"lighten(#f00, .5) + darken(#ffffff80, 1)", "#ff8080#00000080"},
        {"hue(#f00, -120) + hsl(60, 1, .5)", "#0000ff#ffff00"},
        {"random(n) == random(3) and random(n) != random(4) and random(n, 5, 6) >= 5", "1"},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(expand("<set n='3' word='ore'/>{{" + expression + "}}"), value) << expression;
    }
}

TEST_F(Template, ChoosesAndRepeats) {
    EXPECT_EQ(expand("<for i='1..3'><if test='i == 1'>a</if><else test='i == 2'>b</else><else>c</else></for>"), "abc");
    // The two lists advance together, and `index` is 0 in the first round, which drops that g.
    EXPECT_EQ(expand("<for a='x y' b='7 8'><g if='index' id='{{a}}{{b}}'/></for>"), R"(<g id="y8"/>)");
    EXPECT_EQ(expand("<for columns='a | b' rows='\n 1 | two words \n 2 | '>{{a}}={{b}};</for>"), "1=two words;2=;");
    EXPECT_EQ(expand("<for i='1..0'>never</for>"), "");
}

TEST_F(Template, MacrosHaveDefaultsAndTheirChildrenSeeTheCallersVariables) {
    // The nested box falls back on its own default x of 1, while the text beside it reads the
    // caller's 9. Opacity is no parameter of the macro, so it lands on a wrapping g.
    EXPECT_EQ(expand("<macro name='box' x='1' y='{{x + 1}}'>({{x}},{{y}}<children/>)</macro><set x='9'/>"
                     "<box/><box x='5'>:{{x}}<box/></box><box opacity='.5'/>"),
              R"((1,2)(5,6:9(1,2))<g opacity=".5">(1,2)</g>)");
}

TEST_F(Template, AnIncludeLeavesItsSetsAndMacrosButNotItsParameters) {
    // The size of 3 that is passed in beats the default of 4, so area is 9. The macro's src is
    // resolved beside kit.svg although main.xml calls it.
    folder.write("shared/kit.svg", "<svg><default size='4' tone='1'/><set area='{{size * size}}'/>"
                                   "<macro name='dot'><include src='parts.svg#dot'/></macro></svg>");
    folder.write("shared/parts.svg", "<svg><a/><b id='dot'/></svg>");
    EXPECT_EQ(expand("<include src='shared/kit.svg' size='3'/>{{area}} {{size ?? '-'}} {{tone ?? '-'}}<dot/>"),
              R"(9 - -<b id="dot"/>)");
}

TEST_F(Template, AFaultNamesFileLineAndReason) {
    folder.write("screen/_part.xml", "<a>\n\n<b c='{{typo}}'/></a>");
    const std::pair<std::string, std::string> cases[] = {
        {"<include src='_part.xml'/>", "_part.xml:3: {{typo}}: \"typo\" has no value"},
        {"\n<g></h>", "main.xml:2: "},
        {"<include src='none.xml'/>", "there is no none.xml"},
        {"<include src='main.xml'/>", "nested too deeply"},
        {"<macro name='m'><m/></macro><m/>", "nested too deeply"},
        {"{{1 +}}", "a value is missing"},
        {"{{1 / 0}}", "division by zero"},
        {"{{mix(#fff)}}", "needs more arguments"},
        {"<for a='1 2' b='1'/>", "has 1 values, not 2"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { expand(fault.first); }, ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    }
}

} // namespace
