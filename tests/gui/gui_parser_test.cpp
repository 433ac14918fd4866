/*
 * Checks the layout text reader in two stages. parseTokens splits the text into tokens with line
 * numbers; the tokenizer tests call it on a bare TGui. parseGui in the support header then runs
 * readObjects over the tokens, so those tests also collect every logged error. The cases fix the
 * observable parsing rules: error recovery, case handling, number lists, text references, state
 * blocks, property classes, defaults, pinning and alignment. The last cases hold the parser to
 * very deep nesting and many elements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/gui.h"
#include "gui_test_support.h"
#include "support/temp_folder.h"

namespace {

// Reduces tokens to their text so whole token lists can be compared at once.
std::vector<std::string> tokenTexts(const TGui& gui) {
    std::vector<std::string> out;
    for (const auto& token : gui.tokens)
        out.push_back(token.txt);
    return out;
}

// Blanks, line breaks and semicolons end a token outside quotes. Inside quotes semicolons and line
// breaks are removed rather than kept. Tabs and returns are only trimmed from token ends. The case
// without a trailing line break shows that the final "}" is not kept when it is the last byte.
TEST(GuiTokenizer, SplitsAtBlanksLineBreaksAndSemicolonsAndHonoursQuotes) {
    struct Case {
        std::string text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"OBJECT a { }\n", {"OBJECT", "a", "{", "}"}},
        {"a;b;;c ", {"a", "b", "c"}},
        {"\"a;b\" ", {"ab"}},                  // quoted semicolon is dropped
        {"\"a\nb\" ", {"ab"}},                 // quoted line break is dropped
        {"TXT = \"\" X\n", {"TXT", "=", "X"}}, // "" makes no token
        {"POSITION = \"10 20\"\n", {"POSITION", "=", "10 20"}},
        {"\tname\r\n", {"name"}},               // tabs and returns trimmed away
        {"a\t\tb ", {"a\t\tb"}},                // a tab does not end a token
        {"OBJECT a { }", {"OBJECT", "a", "{"}}, // nothing after the last brace
        {"", {}},
        {" \n ; \r\n", {}},
    };
    for (const auto& c : cases) {
        TGui gui;
        gui.parseTokens(c.text);
        EXPECT_EQ(tokenTexts(gui), c.tokens) << "text: " << c.text;
    }
}

TEST(GuiTokenizer, CountsLinesAlsoInsideQuotes) {
    TGui gui;
    gui.parseTokens("a\n\"x\ny\" b\n\nc\n");
    ASSERT_EQ(gui.tokens.size(), 4u);
    EXPECT_EQ(gui.tokens[0].line, 1);
    EXPECT_EQ(gui.tokens[1].txt, "xy");
    EXPECT_EQ(gui.tokens[1].line, 3);
    EXPECT_EQ(gui.tokens[2].line, 3);
    EXPECT_EQ(gui.tokens[3].line, 5);
}

// Each case lists the exact log lines and the ids that survive. An error inside a block logs where
// it happened, then one "Not enough tokens" line for each enclosing block, by the line that opened
// it. The object itself gets "No data" and is dropped. Parsing then resumes at the next
// declaration, and stray tokens before it are skipped silently.
TEST(GuiParser, ReportsEveryErrorAndResynchronisesAtTheNextDeclaration) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> log;
        std::vector<std::string> ids;
    } cases[] = {
        {"unquoted two-number position",
         "OBJECT a { POSITION = 120 40 TXT = hi }\nOBJECT b { TXT = x }\n",
         {"ERROR: Expected '=' or '{' but TXT found in line 1!", "ERROR: No data for object 'A'!"},
         {"B"}},
        {"error inside a nested block",
         "OBJECT a {\n OVER {\n  X Y\n }\n}\nOBJECT b { }\n",
         {"ERROR: Expected '=' or '{' but Y found in line 3!", "ERROR: Not enough tokens in line 2!",
          "ERROR: No data for object 'A'!"},
         {"B"}},
        {"tokens run out in nested blocks",
         "OBJECT a {\nOVER {\nQ {\nC = 1\n",
         {"ERROR: Not enough tokens in line 3!", "ERROR: Not enough tokens in line 2!",
          "ERROR: No data for object 'A'!"},
         {}},
        {"object without body", "OBJECT a\n", {"ERROR: Not enough tokens in object declaration!"}, {}},
        {"object keyword last",
         "OBJECT b { }\nOBJECT x {\n",
         {"ERROR: Not enough tokens in object declaration!"},
         {"B"}},
        {"last brace is the last byte",
         "OBJECT a { TXT = x }\nOBJECT b { TXT = y }",
         {"ERROR: No data for object 'B'!"},
         {"A"}},
        {"a class is dropped without a message of its own",
         "PROPCLASS c { A B }\nPROPCLASS d { X = 1 \n",
         {"ERROR: Expected '=' or '{' but B found in line 1!"},
         {}},
        {"forward state reference",
         "OBJECT a { OVER = later }\nPROPCLASS later { ALPHA = 0.5 }\n",
         {"ERROR: Couldn't find properties class 'later'!"},
         {"A"}},
        {"undeclared class key",
         "OBJECT a { PROPCLASS = nope ALPHA = 0.5 }\n",
         {"ERROR: Couldn't find properties class 'nope'!"},
         {"A"}},
        {"junk between declarations is dropped", "junk = 1 } { OBJECT a { }\n", {}, {"A"}},
        {"empty file", "", {}, {}},
    };
    // parseGui runs the full parse into a fresh TGui and captures only its own log lines.
    for (const auto& c : cases) {
        ParsedGui parsed = parseGui(c.text);
        EXPECT_EQ(parsed.log, c.log) << c.name;
        std::vector<std::string> ids;
        for (const auto& object : parsed.gui->objects.members())
            ids.push_back(object->id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

// Keywords and keys are matched without case, and ids are stored upper-cased. A lookup by any
// spelling returns the first of two elements with the same id.
TEST(GuiParser, KeywordsKeysAndIdsIgnoreCase) {
    ParsedGui parsed = parseGui("object start { txt = Go alpha = 0.25 align = right }\n"
                                "Object START { TXT = second }\n");
    ASSERT_EQ(parsed.gui->objects.count(), 2);
    GuiObjectPtr first = parsed.gui->GetObject("Start");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, "START");
    EXPECT_EQ(first->standardProps->txt, "Go"); // values keep their case
    EXPECT_FLOAT_EQ(first->standardProps->alpha->a, 0.25f);
    EXPECT_EQ(first->standardProps->dimAlign, ALIGN_RIGHT);
    EXPECT_EQ(parsed.gui->GetObject("sTaRt"), first); // duplicates: the first is found
}

// Pieces are split at single blanks. A missing piece keeps the default (255 for colours), an empty
// piece reads 0, and a non-numeric start reads 0. Colours keep only the integer part, so "3.9"
// gives 3, and "12y" reads its leading 12.
TEST(GuiParser, ReadsNumberListsOfEveryKey) {
    struct Case {
        const char* body;
        float r, g, b;
    } colours[] = {
        {"RGB = \"1 2 3\"", 1, 2, 3},
        {"RGB = \"255 0\"", 255, 0, 255},
        {"RGB = \"255  0\"", 255, 0, 0}, // the second blank is an empty piece read as 0
        {"RGB = 7", 7, 255, 255},
        {"RGB = \"x 12y 3.9\"", 0, 12, 3},
        {"", 255, 255, 255}, // the standard default
    };
    for (const auto& c : colours) {
        ParsedGui parsed = parseGui(std::string("OBJECT a { ") + c.body + " }\n");
        const TRGB& rgb = *parsed.gui->GetObject("a")->standardProps->rgb;
        EXPECT_EQ(rgb.r, c.r) << c.body;
        EXPECT_EQ(rgb.g, c.g) << c.body;
        EXPECT_EQ(rgb.b, c.b) << c.body;
    }

    // Positions keep fractions, as 20.5 shows. ADDDIM "1  2" yields 1 and an empty piece 0, so the
    // 2 falls outside the two-number list. A single number, as in TEXTADDDIM -3, fills only x.
    // SCALE needs two numbers or is left at 1 1.
    ParsedGui parsed =
        parseGui("OBJECT a { POSITION = \"10 20.5 30 40\" ADDDIM = \"1  2\" TEXTADDDIM = -3 "
                 "TEXTRGB = \"9 8 7\" TEXTOUTLINE = \"0 0 0\" TEXTALPHA = 0.5 SCALE = 2 "
                 "TEXTSCALE = \"0.5 1.5\" STEPDELTA = 0.1 PINTO = parent LUAONCLICK = \"go()\" "
                 "LUAONOVER = hover SHADOW = \"1 1 1\" UNKNOWN = 5 }\n");
    // Unknown keys such as UNKNOWN, and the SHADOW key, are accepted without any log line.
    ASSERT_TRUE(parsed.log.empty());
    const TProperties& p = *parsed.gui->GetObject("A")->standardProps;
    EXPECT_EQ((std::vector<float>{p.dim->x, p.dim->y, p.dim->w, p.dim->h}),
              (std::vector<float>{10, 20.5f, 30, 40}));
    EXPECT_EQ((std::vector<float>{p.addDim->x, p.addDim->y}), (std::vector<float>{1, 0}));
    EXPECT_EQ((std::vector<float>{p.textAddDim->x, p.textAddDim->y}), (std::vector<float>{-3, 0}));
    EXPECT_EQ((std::vector<float>{p.tRgb->r, p.tRgb->g, p.tRgb->b}), (std::vector<float>{9, 8, 7}));
    EXPECT_EQ((std::vector<float>{p.outRgb->r, p.outRgb->g, p.outRgb->b}), (std::vector<float>{0, 0, 0}));
    EXPECT_FLOAT_EQ(p.tAlpha->a, 0.5f);
    EXPECT_EQ((std::vector<float>{p.scale->sx, p.scale->sy}),
              (std::vector<float>{1, 1})); // one number: ignored
    EXPECT_EQ((std::vector<float>{p.tScale->sx, p.tScale->sy}), (std::vector<float>{0.5f, 1.5f}));
    EXPECT_FLOAT_EQ(p.stepP, 0.1f);
    EXPECT_EQ(p.pinToString, "parent");
    EXPECT_EQ(p.onClick, "go()");
    EXPECT_EQ(p.onOver, "hover");
    EXPECT_FALSE(p.shadow);
    EXPECT_FALSE(p.tShadow);
}

// An empty "" yields no token, so the next token becomes the value. Only a bracketed reference
// with a path and a line number is looked up, so short or unclosed brackets stay plain text.
TEST(GuiParser, TextValues) {
    struct Case {
        std::string body;
        std::string txt;
    } cases[] = {
        {"TXT = \"Two words\"", "Two words"},
        {"TXT = \"a;b\"", "ab"},
        {"TXT = \"\" Follows", "Follows"}, // no token for "", the next one becomes the value
        {"TXT = [a|1]", "[a|1]"},          // five characters: plain text
        {"TXT = \"[a b\"", "[a b"},
    };
    for (const auto& c : cases) {
        ParsedGui parsed = parseGui("OBJECT a { " + c.body + " }\n");
        ASSERT_TRUE(parsed.gui->GetObject("a")) << c.body;
        EXPECT_EQ(parsed.gui->GetObject("a")->standardProps->txt, c.txt) << c.body;
    }
}

// #LANG# in the path becomes en, and the number picks a line counting from 1, so 2 gives
// "Options". The file has two lines, so 3 is beyond the end, and 0 gets the same marker text.
TEST(GuiParser, TextReferenceReadsALineOfALocalisedFile) {
    sqtest::TempFolder folder;
    folder.write("txt/en/menu.txt", "Play\nOptions\n");
    std::string prefix = folder.path() + "/txt/#LANG#/menu.txt|";
    ParsedGui parsed = parseGui("OBJECT a { TXT = \"[" + prefix + "2]\" }\nOBJECT b { TXT = \"[" + prefix +
                                "3]\" }\nOBJECT c { TXT = \"[" + prefix + "0]\" }\n");
    EXPECT_EQ(parsed.gui->GetObject("a")->standardProps->txt, "Options");
    EXPECT_EQ(parsed.gui->GetObject("b")->standardProps->txt, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(parsed.gui->GetObject("c")->standardProps->txt, "(BEYOND TEXT ARRAY LENGTH!)");
}

// Only the object's direct state entries are kept, in file order, so the four come from OVER,
// click, UNACTIVE and Extra. A reference such as OVER = HOT copies the class's fields with an
// empty id. The inner block and the UNACTIVE reference nested in click add nothing to this list. A
// block with an unknown name gets ACTION_NONE and its upper-cased name as id.
TEST(GuiParser, StateBlocksAndReferences) {
    ParsedGui parsed =
        parseGui("PROPCLASS hot { ALPHA = 0.5 ADDDIM = \"3 3\" }\n"
                 "OBJECT a {\n TXT = x\n OVER = HOT\n click { ALPHA = 0.2 inner { ALPHA = 0.9 } "
                 "UNACTIVE = hot }\n UNACTIVE { TXT = off }\n Extra { ALPHA = 0.3 }\n}\n");
    ASSERT_TRUE(parsed.log.empty());
    GuiObjectPtr a = parsed.gui->GetObject("A");
    ASSERT_EQ(a->properties.size(), 4u); // in entry order: OVER reference, CLICK, UNACTIVE, EXTRA
    struct Expect {
        std::string id;
        int action;
        float alpha;
    } expected[] = {{"", ACTION_OVER, 0.5f},
                    {"CLICK", ACTION_CLICK, 0.2f},
                    {"UNACTIVE", ACTION_UNACTIVE, -1},
                    {"EXTRA", ACTION_NONE, 0.3f}};
    for (size_t i = 0; i < 4; ++i) {
        const TProperties& set = *a->properties[i];
        EXPECT_EQ(set.id, expected[i].id) << i;
        EXPECT_EQ(set.action, expected[i].action) << i;
        if (expected[i].alpha < 0)
            EXPECT_FALSE(set.alpha) << i; // state sets keep empty fields empty
        else
            EXPECT_FLOAT_EQ(set.alpha->a, expected[i].alpha) << i;
    }
    EXPECT_FALSE(a->properties[0]->addDim); // an offset is never inherited
    EXPECT_EQ(a->properties[2]->txt, "off");
    // Lookup by action finds the CLICK set. Lookup by id is case-sensitive against the stored
    // upper-case id.
    EXPECT_EQ(a->GetPropertiesByAction(ACTION_CLICK), a->properties[1]);
    EXPECT_EQ(a->GetPropertiesById("EXTRA"), a->properties[3]);
    EXPECT_FALSE(a->GetPropertiesById("extra"));
}

// A class is found by any spelling but keeps its declared id "Base", and it gets none of the
// standard defaults. Applying it overwrites a STEPDELTA set earlier in the object but keeps an
// earlier ALPHA, and keys after it override the class. The element's stepDelta follows the
// resulting stepP. The class's own OVER block is not copied into the object.
TEST(GuiParser, ClassesAreFoundByLaterDeclarationsOnly) {
    ParsedGui parsed = parseGui("PROPCLASS Base { ALPHA = 0.5 STEPDELTA = 0.25 OVER { ALPHA = 1 } }\n"
                                "OBJECT a { STEPDELTA = 3 PROPCLASS = base }\n"
                                "OBJECT b { PROPCLASS = BASE ALPHA = 0.75 STEPDELTA = 3 }\n"
                                "OBJECT c { ALPHA = 0.1 PROPCLASS = base }\n");
    ASSERT_TRUE(parsed.log.empty());
    ASSERT_EQ(parsed.gui->propClasses.count(), 1);
    PropertiesPtr base = parsed.gui->GetPropertiesClass("bAsE");
    ASSERT_TRUE(base);
    EXPECT_EQ(base->id, "Base");
    EXPECT_FALSE(base->rgb); // no standard defaults for a class
    const TProperties& a = *parsed.gui->GetObject("a")->standardProps;
    EXPECT_FLOAT_EQ(a.stepP, 0.25f); // STEPDELTA before PROPCLASS is replaced
    EXPECT_FLOAT_EQ(a.alpha->a, 0.5f);
    EXPECT_FLOAT_EQ(parsed.gui->GetObject("a")->stepDelta, 0.25f);
    const TProperties& b = *parsed.gui->GetObject("b")->standardProps;
    EXPECT_FLOAT_EQ(b.alpha->a, 0.75f); // keys after PROPCLASS override
    EXPECT_FLOAT_EQ(b.stepP, 3.0f);
    EXPECT_FLOAT_EQ(parsed.gui->GetObject("c")->standardProps->alpha->a, 0.1f); // set before: kept
    EXPECT_TRUE(parsed.gui->GetObject("a")->properties.empty()); // the class's own states are dropped
}

// Every standard set gets colour 255 255 255, scale 1 1, alpha 1 and a zero offset. The text
// fields tScale, tAlpha and tRgb are filled only when the element has TXT, and an explicit
// TEXTALPHA keeps its value. State sets receive no defaults at all.
TEST(GuiParser, StandardDefaultsDependOnText) {
    ParsedGui parsed =
        parseGui("OBJECT plain { }\nOBJECT label { TXT = x TEXTALPHA = 0.5 OVER { ALPHA = 1 } }\n");
    const TProperties& plain = *parsed.gui->GetObject("plain")->standardProps;
    EXPECT_EQ((std::vector<float>{plain.rgb->r, plain.rgb->g, plain.rgb->b}),
              (std::vector<float>{255, 255, 255}));
    EXPECT_EQ((std::vector<float>{plain.scale->sx, plain.scale->sy}), (std::vector<float>{1, 1}));
    EXPECT_FLOAT_EQ(plain.alpha->a, 1.0f);
    EXPECT_EQ((std::vector<float>{plain.addDim->x, plain.addDim->y}), (std::vector<float>{0, 0}));
    EXPECT_FALSE(plain.tScale);
    EXPECT_FALSE(plain.tAlpha);
    EXPECT_FALSE(plain.tRgb);
    GuiObjectPtr label = parsed.gui->GetObject("label");
    EXPECT_EQ((std::vector<float>{label->standardProps->tScale->sx, label->standardProps->tScale->sy}),
              (std::vector<float>{1, 1}));
    EXPECT_FLOAT_EQ(label->standardProps->tAlpha->a, 0.5f);
    EXPECT_EQ(label->standardProps->tRgb->g, 255);
    const TProperties& over = *label->properties[0];
    EXPECT_FALSE(over.rgb);
    EXPECT_FALSE(over.scale);
    EXPECT_FALSE(over.addDim);
}

// ADDDIM shifts an element's own place, so the panel sits at 105, 206. A pinned child adds the
// parent's declared position and offset: 10 + 100 + 5 = 115. A pin to an unknown id keeps the
// plain position, unless ALIGN is set, which then gives 0, 0. ALIGN places the element on the
// parent's edge, centred on the other axis, and then adds its own ADDDIM.
TEST(GuiParser, PinsAndAlignment) {
    ParsedGui parsed =
        parseGui("OBJECT panel { POSITION = \"100 200\" ADDDIM = \"5 6\" TXT = \"Panel text\" }\n"
                 "OBJECT child { POSITION = \"10 20\" PINTO = PANEL TXT = c }\n"
                 "OBJECT lost { POSITION = \"10 20\" PINTO = nobody TXT = l }\n"
                 "OBJECT lostAligned { POSITION = \"10 20\" PINTO = nobody ALIGN = LEFT TXT = l }\n"
                 "OBJECT left { ALIGN = left ADDDIM = \"1 2\" PINTO = panel TXT = a }\n"
                 "OBJECT up { ALIGN = UP PINTO = panel TXT = ab }\n"
                 "OBJECT down { ALIGN = down PINTO = panel TXT = abc }\n"
                 "OBJECT right { ALIGN = Right PINTO = panel TXT = abcd }\n"
                 "OBJECT grand { POSITION = \"1 1\" PINTO = child }\n");
    ASSERT_TRUE(parsed.log.empty());
    const TGui& gui = *parsed.gui;
    const TDim& p = gui.GetObject("panel")->dim;
    EXPECT_EQ(p.x, 105);
    EXPECT_EQ(p.y, 206);
    EXPECT_EQ(p.cx, p.x + p.w / 2);
    EXPECT_EQ(p.cy, p.y + p.h / 2);
    ASSERT_GT(p.w, 0);
    ASSERT_GT(p.h, 0);

    const TDim& child = gui.GetObject("child")->dim;
    EXPECT_EQ(child.x, 10 + 100 + 5);
    EXPECT_EQ(child.y, 20 + 200 + 6);
    EXPECT_EQ(gui.GetObject("child")->pinTo.lock(), gui.GetObject("panel"));
    // The panel lists its five pinned children: child, left, up, down and right.
    EXPECT_EQ(gui.GetObject("panel")->objects.size(), 5u);
    // Pins chain one level: only the parent's declared position counts.
    EXPECT_EQ(gui.GetObject("grand")->dim.x, 1 + 10);
    EXPECT_EQ(gui.GetObject("lost")->dim.x, 10);
    EXPECT_EQ(gui.GetObject("lost")->dim.y, 20);
    // With an unresolved pin, an aligned element ends up at 0, 0.
    EXPECT_EQ(gui.GetObject("lostAligned")->dim.x, 0);
    EXPECT_EQ(gui.GetObject("lostAligned")->dim.y, 0);

    const TDim& l = gui.GetObject("left")->dim;
    EXPECT_EQ(l.x, p.x + 1);
    EXPECT_EQ(l.y, p.y + p.h / 2 - l.h / 2 + 2);
    const TDim& u = gui.GetObject("up")->dim;
    EXPECT_EQ(u.x, p.x + p.w / 2 - u.w / 2);
    EXPECT_EQ(u.y, p.y);
    const TDim& d = gui.GetObject("down")->dim;
    EXPECT_EQ(d.x, p.x + p.w / 2 - d.w / 2);
    EXPECT_EQ(d.y, p.y + p.h - d.h);
    const TDim& r = gui.GetObject("right")->dim;
    EXPECT_EQ(r.x, p.x + p.w - r.w);
    EXPECT_EQ(r.y, p.y + p.h / 2 - r.h / 2);
}

// Without image or text the size numbers of POSITION are dropped: w and h are 0, and the centre
// equals the position.
TEST(GuiParser, AnElementWithoutImageOrTextHasNoSize) {
    ParsedGui parsed = parseGui("OBJECT dot { POSITION = \"5 6 70 80\" }\n");
    const TDim& dim = parsed.gui->GetObject("dot")->dim;
    EXPECT_EQ((std::vector<float>{dim.x, dim.y, dim.w, dim.h, dim.cx, dim.cy}),
              (std::vector<float>{5, 6, 0, 0, 5, 6}));
}

TEST(GuiParser, DeepNestingDoesNotOverflowTheStack) {
    const int depth = 50000;
    std::string open;
    for (int i = 0; i < depth; ++i)
        open += "B {\n";
    ParsedGui unbalanced = parseGui("OBJECT a {\n" + open);
    ASSERT_EQ(unbalanced.log.size(), static_cast<size_t>(depth) + 1);
    EXPECT_EQ(unbalanced.log.front(), "ERROR: Not enough tokens in line " + std::to_string(depth + 1) + "!");
    EXPECT_EQ(unbalanced.log[depth - 1], "ERROR: Not enough tokens in line 2!");
    EXPECT_EQ(unbalanced.log.back(), "ERROR: No data for object 'A'!");

    std::string closed;
    for (int i = 0; i < depth; ++i)
        closed += "}\n";
    ParsedGui balanced = parseGui("OBJECT a {\n" + open + closed + "TXT = deep }\nOBJECT b { }\n");
    EXPECT_TRUE(balanced.log.empty());
    ASSERT_EQ(balanced.gui->objects.count(), 2);
    EXPECT_EQ(balanced.gui->GetObject("a")->properties.size(), 1u);
}

// 5000 classes and elements, each pinned to the element at index i / 2, all parse without a log
// line. So o7 ends up pinned to o3, since 7 / 2 = 3.
TEST(GuiParser, ManyElementsAndPinsStayLinear) {
    std::string text;
    const int count = 5000;
    for (int i = 0; i < count; ++i)
        text += "PROPCLASS c" + std::to_string(i) + " { ALPHA = 0.5 }\nOBJECT o" + std::to_string(i) +
                " { PROPCLASS = c" + std::to_string(i) + " PINTO = o" + std::to_string(i / 2) +
                " OVER = c0 }\n";
    ParsedGui parsed = parseGui(text);
    EXPECT_TRUE(parsed.log.empty());
    EXPECT_EQ(parsed.gui->objects.count(), count);
    EXPECT_EQ(parsed.gui->GetObject("o7")->pinTo.lock(), parsed.gui->GetObject("o3"));
}

// printObjects writes one log line per element, in declaration order, with the upper-cased id.
TEST(GuiRuntime, PrintObjectsListsIdsInOrder) {
    ParsedGui parsed = parseGui("OBJECT first { }\nOBJECT Second { }\n");
    LogCapture capture;
    parsed.gui->printObjects();
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"ob.id = FIRST", "ob.id = SECOND"}));
}

} // namespace
