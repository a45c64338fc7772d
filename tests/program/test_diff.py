"""`diff`: what the apps of each brand notice when one document replaces another."""

import copy
import json
import pathlib
import re
import subprocess

from program import GUARD, ProgramTest
from server import Server, answer

LOGIN = {"url": {"value": "https://host/{user}/login"}, "method": "post",
         "header": {"Content-Type": "application/json", "Accept": "application/json"}}
SECTION = {
    "videoPlayer": {"ads": {"freeTime": 5, "vpaidEnabled": True}},
    "groups": [{"id": "a", "title": "A"}, {"id": "b", "title": "B"}, {"id": "c", "title": "C"}],
    "common": {"termsOfUse": "t"},
    "auth": {"preAuthChannels": ["one", "two"]},
    "features": {"chat": {"on": True, "limits": {"words": 10, "lines": 2}}},
    "layouts": {"home": {"paginationSize": 20}},
    "analytics": {"suite": {"account": "acc"}},
}
DOCUMENT = {"webservices": {"login": LOGIN}, "orvel": SECTION, "pel": SECTION}
ORVEL = ["--brand", "orvel"]
RIGHT_TO_LEFT = "\u202e"


class DiffTest(ProgramTest):
    def compare(self, old, new, *arguments):
        """The run of a comparison that says nothing on standard error."""
        run = self.quorin("diff", self.file("old.json", old), self.file("new.json", new), *arguments)
        self.assertEqual(run.errors, "")
        return run

    def views(self, old, new, *arguments):
        """The views of a comparison whose status is what its words say."""
        run = self.compare(old, new, *arguments, "--format", "json")
        self.assertEqual(run.status, 0 if run.json["equal"] else 1)
        self.assertEqual(run.json["equal"], all(view["equal"] for view in run.json["views"]))
        return run.json["views"]

    def changes(self, old, new):
        """What the apps of one brand notice."""
        views = self.views({"orvel": old}, {"orvel": new}, *ORVEL)
        self.assertEqual([view["brands"] for view in views], [["orvel"]])
        return views[0]["changes"]

    def change(self, old, new):
        changes = self.changes(old, new)
        self.assertEqual(len(changes), 1, changes)
        return changes[0]

    def edited(self, edit):
        """The one change that an edit of the section makes."""
        section = copy.deepcopy(SECTION)
        edit(section)
        return self.change(SECTION, section)

    def endpoint_change(self, **members):
        return self.change({"webservices": {"login": LOGIN}}, {"webservices": {"login": {**LOGIN, **members}}})


class EqualDocuments(DiffTest):
    def test_a_document_equals_itself(self):
        run = self.compare(DOCUMENT, DOCUMENT)
        self.assertEqual((run.status, set(re.findall(r": (.*)$", run.output, re.MULTILINE))), (0, {"equal"}))

    def test_the_order_of_members_is_no_difference(self):
        def turned(value):
            if not isinstance(value, dict):
                return value
            return {name: turned(inner) for name, inner in reversed(value.items())}
        self.assertEqual(self.changes(SECTION, turned(SECTION)), [])

    def test_values_that_read_the_same_are_no_difference(self):
        for path, old, new in (("freeTime", 1, 1.0), ("freeTime", 1, True), ("vpaidEnabled", True, 1),
                               ("vpaidEnabled", False, 0.0)):
            with self.subTest(old=old, new=new):
                self.assertEqual(self.changes({"videoPlayer": {"ads": {path: old}}},
                                              {"videoPlayer": {"ads": {path: new}}}), [])

    def test_the_letter_case_of_a_method_is_no_difference_to_apps(self):
        self.assertEqual(self.endpoint_change(method="POST")["grade"], "cosmetic")

    def test_a_number_cut_to_the_same_integer_is_cosmetic(self):
        old, new = ({"videoPlayer": {"ads": {"freeTime": number}}} for number in (5.2, 5.7))
        self.assertEqual(self.change(old, new)["grade"], "cosmetic")

    def test_numbers_of_a_feature_equal_by_value(self):
        self.assertEqual(self.changes({"features": {"f": {"x": [1, 1.0]}}}, {"features": {"f": {"x": [1.0, True]}}}), [])


class Grades(DiffTest):
    def test_an_endpoint_that_vanishes_breaks(self):
        change = self.change({"webservices": {"login": LOGIN, "b": LOGIN}}, {"webservices": {"b": LOGIN}})
        self.assertEqual((change["path"], change["grade"]), ("webservices.login", "breaks"))
        self.assertEqual((change["old"]["method"], "new" in change), ("POST", False))

    def test_an_endpoint_that_no_longer_reads_vanishes(self):
        change = self.endpoint_change(method="fetch")
        self.assertEqual((change["path"], change["grade"], "new" in change), ("webservices.login", "breaks", False))

    def test_an_endpoint_that_appears_is_behaviour(self):
        change = self.change({"webservices": {}}, {"webservices": {"login": LOGIN}})
        self.assertEqual((change["path"], change["grade"], "old" in change), ("webservices.login", "behaviour", False))

    def test_another_placeholder_breaks_and_is_told(self):
        change = self.endpoint_change(url={"value": "https://host/{account}/login"})
        self.assertEqual((change["path"], change["grade"], change["why"]),
                         ("webservices.login.url", "breaks", "the URL has other placeholders"))

    def test_another_url_breaks(self):
        for url in ("https://other/{user}/login", "https://host/{user}/Login", "http://host/{user}/login", ""):
            with self.subTest(url=url):
                self.assertEqual(self.endpoint_change(url={"value": url})["grade"], "breaks")

    def test_the_letter_case_of_scheme_and_host_is_the_same_request(self):
        change = self.endpoint_change(url={"value": "HTTPS://Host/{user}/login"})
        self.assertEqual((change["path"], change["grade"]), ("webservices.login.url", "behaviour"))

    def test_the_letter_case_of_a_placeholder_in_the_host_breaks(self):
        old, new = ({"webservices": {"a": {"url": {"value": f"https://{{{name}}}/"}, "method": "get"}}}
                    for name in ("host", "HOST"))
        self.assertEqual(self.change(old, new)["grade"], "breaks")

    def test_another_method_breaks(self):
        change = self.endpoint_change(method="put")
        self.assertEqual((change["path"], change["grade"], change["old"], change["new"]),
                         ("webservices.login.method", "breaks", "POST", "PUT"))

    def test_another_content_type_breaks(self):
        for name in ("Content-Type", "Accept"):
            with self.subTest(name=name):
                change = self.endpoint_change(header={**LOGIN["header"], name: "application/xml"})
                self.assertEqual((change["path"], change["grade"]), (f"webservices.login.{name}", "breaks"))

    def test_an_accepted_content_type_that_appears_or_vanishes_breaks(self):
        bare = {**LOGIN, "header": {"Content-Type": "application/json"}}
        for old, new in ((LOGIN, bare), (bare, LOGIN)):
            change = self.change({"webservices": {"login": old}}, {"webservices": {"login": new}})
            self.assertEqual((change["path"], change["grade"]), ("webservices.login.Accept", "breaks"))

    def test_a_content_type_left_out_is_the_default(self):
        old, new = ({"webservices": {"a": {"url": {"value": "u"}, "method": "get", "header": header}}}
                    for header in ({}, {"Content-Type": "application/x-www-form-urlencoded"}))
        self.assertEqual(self.change(old, new)["grade"], "cosmetic")

    def test_a_section_that_vanishes_breaks(self):
        for name in SECTION:
            with self.subTest(name=name):
                change = self.edited(lambda section, name=name: section.pop(name))
                self.assertEqual((change["path"], change["grade"], change["why"]),
                                 (name, "breaks", "the section vanishes"))
        change = self.edited(lambda section: section["videoPlayer"].pop("ads"))
        self.assertEqual((change["path"], change["grade"]), ("videoPlayer.ads", "breaks"))

    def test_an_empty_section_is_one(self):
        change = self.change({"common": {}}, {})
        self.assertEqual((change["path"], change["grade"], change["old"]), ("common", "breaks", {}))

    def test_a_section_that_appears_is_behaviour(self):
        change = self.change({}, {"common": {"termsOfUse": "t"}})
        self.assertEqual((change["path"], change["grade"], change["new"]),
                         ("common", "behaviour", {"termsOfUse": "t"}))

    def test_what_stands_under_a_name_of_its_own_vanishes_as_behaviour(self):
        for section, name in (("features", "chat"), ("layouts", "home"), ("analytics", "suite")):
            with self.subTest(section=section):
                change = self.edited(lambda edited, at=section, name=name: edited[at].pop(name))
                self.assertEqual((change["path"], change["grade"]), (f"{section}.{name}", "behaviour"))

    def test_any_other_value_is_behaviour(self):
        def free_time(section):
            section["videoPlayer"]["ads"]["freeTime"] = 6
        change = self.edited(free_time)
        self.assertEqual((change["path"], change["grade"], change["old"], change["new"]),
                         ("videoPlayer.ads.freeTime", "behaviour", 5, 6))
        change = self.edited(lambda section: section["common"].pop("termsOfUse"))
        self.assertEqual((change["path"], change["grade"], change["old"], "new" in change),
                         ("common.termsOfUse", "behaviour", "t", False))
        change = self.edited(lambda section: section["auth"]["preAuthChannels"].reverse())
        self.assertEqual((change["path"], change["grade"]), ("auth.preAuthChannels", "behaviour"))

    def test_a_title_is_behaviour(self):
        change = self.edited(lambda section: section["groups"][0].update(title="Z"))
        self.assertEqual((change["path"], change["grade"]), ("groups[0].title", "behaviour"))

    def test_what_stands_deep_in_a_feature_has_its_path(self):
        change = self.edited(lambda section: section["features"]["chat"]["limits"].update(words=11))
        self.assertEqual((change["path"], change["grade"]), ("features.chat.limits.words", "behaviour"))

    def test_null_in_a_feature_is_a_value(self):
        change = self.change({"features": {"f": {"x": None, "y": 1}}}, {"features": {"f": {"y": 1}}})
        self.assertEqual((change["path"], change["old"], "new" in change), ("features.f.x", None, False))

    def test_what_no_reader_asks_for_is_cosmetic_and_equal(self):
        run = self.compare({"orvel": {"note": 1}}, {"orvel": {"note": 2}}, *ORVEL)
        self.assertEqual(run.status, 0)
        self.assertEqual([line.split()[0] for line in run.output.splitlines()], ["orvel:", "cosmetic"])

    def test_what_does_not_read_on_either_side_is_cosmetic(self):
        change = self.change({"common": {"termsOfUse": 1}}, {"common": {"termsOfUse": [2]}})
        self.assertEqual((change["grade"], "path" in change), ("cosmetic", False))

    def test_what_breaks_comes_first(self):
        changes = self.changes(SECTION, {**SECTION, "common": {"termsOfUse": "u"}, "videoPlayer": {}})
        self.assertEqual([change["grade"] for change in changes], ["breaks", "behaviour"])


class Lists(DiffTest):
    def groups(self, old, new):
        old, new = ({"groups": [{"id": name, "title": name} for name in names]} for names in (old, new))
        return [(change["path"], "old" in change, "new" in change) for change in self.changes(old, new)]

    def test_one_group_more_or_less_is_one_change_wherever_it_stands(self):
        self.assertEqual(self.groups("abc", "xabc"), [("groups[0]", False, True)])
        self.assertEqual(self.groups("abc", "abxc"), [("groups[2]", False, True)])
        self.assertEqual(self.groups("abc", "ac"), [("groups[1]", True, False)])
        self.assertEqual(self.groups("aa", "aaa"), [("groups[2]", False, True)])

    def test_between_equal_ends_groups_are_compared_by_position(self):
        self.assertEqual(self.groups("abcd", "axyd"), [("groups[1].id", True, True), ("groups[1].title", True, True),
                                                       ("groups[2].id", True, True), ("groups[2].title", True, True)])

    def test_another_order_of_groups_is_a_difference(self):
        self.assertEqual(len(self.groups("ab", "ba")), 4)


class Brands(DiffTest):
    def test_root_web_services_concern_all_brands(self):
        new = copy.deepcopy(DOCUMENT)
        new["webservices"]["login"]["method"] = "put"
        views = self.views(DOCUMENT, new)
        self.assertEqual([view["brands"] for view in views],
                         [["orvel"], ["pellow"],
                          ["brisan", "caldor", "quintar", "tavish", "vossen", "wexley", "unknown"]])
        self.assertEqual({json.dumps(view["changes"]) for view in views}, {json.dumps(views[0]["changes"])})
        self.assertEqual(views[0]["changes"][0]["path"], "webservices.login.method")

    def test_the_same_of_several_brands_is_told_once_to_people(self):
        new = {**DOCUMENT, "webservices": {}}
        for form in ("text", "markdown"):
            with self.subTest(form=form):
                output = self.compare(DOCUMENT, new, "--format", form).output
                self.assertEqual(output.count("the endpoint vanishes"), 1)
                self.assertIn("1 breaks, as orvel", output)

    def test_services_of_a_section_that_the_root_replaces_are_cosmetic(self):
        old, new = ({"webservices": {}, "orvel": {"webservices": {"login": {**LOGIN, "method": method}}}}
                    for method in ("get", "put"))
        views = self.views(old, new, *ORVEL)
        self.assertEqual([change["grade"] for change in views[0]["changes"]], ["cosmetic"])

    def test_a_change_of_one_brand_is_seen_by_that_brand_alone(self):
        new = {**DOCUMENT, "pel": {**SECTION, "common": {}}}
        self.assertEqual([(view["brands"][0], len(view["changes"])) for view in self.views(DOCUMENT, new)],
                         [("orvel", 0), ("pellow", 1), ("brisan", 0)])

    def test_only_brands_that_are_asked_for_count(self):
        new = {**DOCUMENT, "pel": {}}
        self.assertEqual(self.compare(DOCUMENT, new, *ORVEL).status, 0)
        self.assertEqual(self.compare(DOCUMENT, new, *ORVEL, "--brand", "pel").status, 1)

    def test_a_brand_may_be_spelled_in_other_letters(self):
        for text in ("pel", "plw", "pl", "pellow", "004"):
            with self.subTest(text=text):
                views = self.views(DOCUMENT, {**DOCUMENT, "pel": {}}, "--brand", text)
                self.assertEqual([(view["brands"], view["equal"]) for view in views], [(["pellow"], False)])

    def test_a_brand_given_twice_is_told_once(self):
        views = self.views(DOCUMENT, DOCUMENT, "--brand", "plw", "--brand", "004")
        self.assertEqual([view["brands"] for view in views], [["pellow"]])

    def test_a_text_that_names_no_brand_is_refused(self):
        old = self.file("old.json", DOCUMENT)
        run = self.quorin("diff", old, old, "--brand", "orvel", "--brand", "ORVEL")
        self.assertEqual((run.status, run.output), (2, ""))
        self.assertIn('"ORVEL" names no brand; spellings near it: orvel', run.last_line)

    def test_the_brand_unknown_can_be_asked_for(self):
        old = self.file("old.json", DOCUMENT)
        run = self.done("diff", old, old, "--brand", "unknown", "--format", "json")
        self.assertEqual(run.json["views"][0]["brands"], ["unknown"])

    def test_brands_without_a_section_read_the_whole_document_and_are_told_once(self):
        views = self.views({"common": {"termsOfUse": "t"}}, {"common": {"termsOfUse": "u"}})
        self.assertEqual([len(view["brands"]) for view in views], [9])
        self.assertEqual(views[0]["sections"], {"old": None, "new": None})
        self.assertEqual(views[0]["changes"][0]["path"], "common.termsOfUse")

    def test_a_brand_that_loses_its_section_reads_the_whole_document(self):
        views = self.views({"orvel": {"common": {}}, "common": {"termsOfUse": "root"}},
                           {"common": {"termsOfUse": "root"}}, *ORVEL)
        self.assertEqual(views[0]["sections"], {"old": "orvel", "new": None})
        self.assertEqual(views[0]["changes"][0]["new"], "root")
        output = self.compare({"orvel": {"common": {}}}, {"common": {}}, *ORVEL).output
        self.assertIn("reads its own section in OLD, the whole document in NEW", output)

    def test_another_brands_section_is_nothing_to_those_who_read_the_whole_document(self):
        views = self.views({"orvel": {"common": {}}, "x": 1}, {"orvel": {}, "x": 1}, "--brand", "tavish")
        self.assertEqual(views[0]["changes"], [])


class Forms(DiffTest):
    def test_text_has_a_line_for_each_brand_and_each_change(self):
        new = {**DOCUMENT, "orvel": {**SECTION, "videoPlayer": {"ads": {"freeTime": 6, "vpaidEnabled": True}}}}
        self.assertEqual(self.compare(DOCUMENT, new).output.splitlines()[:3],
                         ["orvel: 1 behaviour", "  behaviour  videoPlayer.ads.freeTime  5 -> 6", "pellow: equal"])

    def test_long_values_are_cut_for_people_and_not_for_programs(self):
        old, new = ({"orvel": {"common": {"termsOfUse": "x" * 10_000 + end}}} for end in "ab")
        self.assertIn("they differ behind that", self.compare(old, new, *ORVEL).output)
        self.assertLess(len(self.compare(old, new, *ORVEL).output), 1000)
        self.assertEqual(self.views(old, new, *ORVEL)[0]["changes"][0]["new"], "x" * 10_000 + "b")

    def test_markdown_is_a_heading_and_a_table_for_each_brand(self):
        lines = self.compare(DOCUMENT, {**DOCUMENT, "pel": {}}, "--format", "markdown").output.splitlines()
        self.assertIn("## pellow", lines)
        rows = [line for line in lines if line.startswith("|")]
        self.assertEqual({line.count("|") for line in rows}, {6})
        self.assertEqual(len(rows), 2 + len(SECTION))

    def test_the_choice_of_forms_is_three(self):
        document = self.file("d.json", DOCUMENT)
        self.fails(2, "diff", document, document, "--format", "html")


class Sources(DiffTest):
    def test_standard_input_is_one_of_the_documents(self):
        document = self.file("d.json", DOCUMENT)
        for words in (["-", document], [document, "-"]):
            self.assertEqual(self.quorin("diff", *words, given=json.dumps({})).status, 1)
            self.assertEqual(self.quorin("diff", *words, given=json.dumps(DOCUMENT)).status, 0)

    def test_standard_input_cannot_be_both(self):
        self.own_failure(2, "usage", "diff", "-", "-", given="{}")

    def test_a_document_may_be_at_a_url(self):
        document = self.file("d.json", DOCUMENT)
        with Server({"/d.json": answer(json.dumps(DOCUMENT).encode()), "/gone": (404, {}, b"")}) as server:
            self.assertEqual(self.done("diff", document, server.url("/d.json")).status, 0)
            self.assertEqual(self.record(2, "diff", document, server.url("/gone"))["kind"], "status")

    def test_no_message_has_the_secrets_of_a_url(self):
        document = self.file("d.json", DOCUMENT)
        with Server({"/list": answer(b"[]")}) as server:
            url = server.url("/list?token=SECRET").replace("://", "://user:SECRET@")
            for form in ("text", "json"):
                self.assertNotIn("SECRET", self.fails(2, "diff", document, url, "--errors", form).errors)
        self.assertNotIn("SECRET", self.fails(2, "diff", document, "ftp://user:SECRET@host/?SECRET").errors)

    def test_trouble_is_status_2(self):
        document = self.file("d.json", DOCUMENT)
        self.own_failure(2, "file", "diff", document, "missing.json")
        self.own_failure(2, "file", "diff", "missing.json", document)
        for content in ("[]", "5", "{", ""):
            self.own_failure(2, "notRead", "diff", document, self.file("bad.json", content))
        self.fails(2, "diff", document)
        self.fails(2, "diff", document, document, document)
        self.fails(2, "diff", document, document, "--nonsense")
        self.fails(2, "diff", document, document, "--brand", b"\xff")

    def test_a_result_that_cannot_be_written_is_told(self):
        old, new = self.file("old.json", {}), self.file("new.json", {"common": {}})
        with open("/dev/full", "wb") as full:
            with self.start("diff", old, new, stdout=full, stderr=subprocess.PIPE) as process:
                _, errors = process.communicate(timeout=GUARD)
        self.assertEqual(process.returncode, 2)
        self.assertIn(b"could not be written", errors)

    def test_the_store_is_left_alone(self):
        self.compare(DOCUMENT, DOCUMENT)
        self.assertFalse((self.folder / "data").exists())


class Hostile(DiffTest):
    NAMES = ["", "a.b", "[0]", '"', "\\", "`|`", "<script>alert(1)</script>", "\x1b[31m", "\u0085", "\n", "é", RIGHT_TO_LEFT]

    def strange(self, value):
        return {"features": {name: {name or "x": value} for name in self.NAMES}, "common": {"termsOfUse": value}}

    def test_names_and_values_reach_no_terminal_with_control_characters(self):
        for form in ("text", "markdown"):
            for old, new in (("\x1b[2J\x7f\u009b", "\r\n"), ("\0", "\b")):
                output = self.compare(self.strange(old), self.strange(new), "--format", form).output
                self.assertEqual([c for c in output if c != "\n" and (ord(c) < 32 or 127 <= ord(c) < 160)], [])

    def test_every_change_has_a_path_of_its_own(self):
        changes = self.changes(self.strange(1), self.strange(2))
        self.assertEqual(len({change["path"] for change in changes}), len(self.NAMES))
        self.assertIn('features["a.b"]["a.b"]', {change["path"] for change in changes})

    def test_markdown_holds_markup_of_its_own_alone(self):
        values = "`|<b>&amp;*_[x](y)@team #1 https://host"
        output = self.compare(self.strange("1"), self.strange(values), "--format", "markdown").output
        for line in output.splitlines():
            outside = re.sub(r"`[^`]*`", "", line)
            self.assertNotRegex(line, "[<>&]")
            self.assertRegex(outside, r"^[\w #.,:|()-]*$")
            if line.startswith("|"):
                self.assertEqual(line.count("|"), 6, line)
        spans = [json.loads(span) for span in re.findall(r"`(\"[^`]*)`", output)]
        self.assertIn(values, spans)

    def test_twenty_thousand_endpoints(self):
        def document(host, count):
            services = {f"s{i}": {"url": {"value": f"https://{host}/{i}"}, "method": "get"} for i in range(count)}
            return {"webservices": services, "orvel": {}, "pel": {}}
        run = self.compare(document("a", 20_000), document("b", 19_999))
        self.assertEqual((run.status, run.output.splitlines()[0]), (1, "orvel: 20000 breaks"))

    def test_a_name_of_megabytes_above_many_fields(self):
        old, new = ({"features": {"n" * 2_000_000: {str(i): i + more for i in range(20_000)}}} for more in (0, 1))
        self.assertLess(len(self.compare(old, new).output), 20_000 * 300)

    def test_objects_that_stand_as_deep_as_may_be(self):
        old, new = ('{"features":{"f":' + '{"a":' * 500 + end + "}" * 502 for end in "12")
        run = self.compare(old, new, "--format", "json")
        self.assertEqual((run.status, len(run.json["views"][0]["changes"])), (1, 1))

    def test_many_groups_that_all_differ(self):
        old, new = ({"groups": [{"id": str(i), "title": title} for i in range(50_000)]} for title in "ab")
        self.assertTrue(self.compare(old, new).output.splitlines()[0].endswith(": 50000 behaviour"))


class Sample(DiffTest):
    def test_a_real_document_equals_what_another_writer_makes_of_it(self):
        sample = pathlib.Path(__file__).resolve().parents[2] / "examples" / "documents" / "family.json"
        text = sample.read_text()
        views = self.views(text, json.dumps(json.loads(text), sort_keys=True))
        self.assertEqual([view["changes"] for view in views], [[]] * 9)
