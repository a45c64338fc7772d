"""Secrets appear where they are asked for and nowhere else."""

import json

from program import ProgramTest
from server import Server, answer, closed_port

ACCOUNT = "plantedaccount"
TOKEN = "plantedtoken"
COOKIE = "plantedcookie"
USER = "planteduser"
QUERY = "plantedquery"
FRAGMENT = "plantedfragment"
PLANTED = (ACCOUNT, TOKEN, COOKIE, USER, QUERY, FRAGMENT)
BROKEN = '{"brands": {"orvel": [' + "\n"
JSON = "Content-Type=application/json"


class Secrets(ProgramTest):
    def setUp(self):
        super().setUp()
        self.done("cookie", "sync", "--url", "http://127.0.0.1/", given=f"KOVA={COOKIE}")
        self.done("identity", "set", "kova", ACCOUNT)
        self.done("identity", "set", "profileJWT", TOKEN)

    def assert_errors_tell_nothing(self, *words, **options):
        """Standard output may hold secrets here, since they were asked for; standard error never may."""
        runs = [self.quorin(*words, "--errors", form, **options) for form in ("text", "json")]
        for run in runs:
            for secret in PLANTED:
                self.assertNotIn(secret, run.errors, words)
        return runs

    def assert_tells_nothing(self, *words, **options):
        for run in self.assert_errors_tell_nothing(*words, **options):
            for secret in PLANTED:
                self.assertNotIn(secret, run.output, words)
        return run

    def assert_fails_and_tells_nothing(self, status, *words, **options):
        run = self.assert_tells_nothing(*words, **options)
        self.assertEqual((run.status, run.output), (status, ""), words)
        return run

    def assert_warns_and_tells_nothing(self, *words, **options):
        for run in self.assert_errors_tell_nothing(*words, **options):
            self.assertEqual(run.status, 0, run.errors)
            self.assertIn("warning", run.errors, words)

    def url(self, server, path):
        return server.url(f"{path}?key={QUERY}#{FRAGMENT}", userinfo=f"{USER}:{USER}@")

    def test_identity_and_its_commands(self):
        self.assert_tells_nothing("identity")
        self.assert_tells_nothing("identity", "watch", given=f"kova {ACCOUNT}\nprofileJWT {TOKEN}\n{TOKEN}\n")
        self.assert_tells_nothing("identity", "set", "profileJWT", TOKEN)
        self.assert_tells_nothing("identity", "new-parent")
        self.assert_tells_nothing("user-agent")

    def test_a_store_that_fails(self):
        for store in (str(self.folder), self.file("broken.db", "SQLite format 3\0" + TOKEN * 100), "/dev/null"):
            for words in (("identity",), ("identity", "set", "kova", ACCOUNT), ("identity", "set", "profileJWT", TOKEN),
                          ("cookie", "show")):
                self.assert_tells_nothing(*words, "--store", store)

    def test_loads_that_succeed_and_fail(self):
        set_cookie = {"Set-Cookie": f"session={COOKIE}"}
        answers = {"/good": answer({}, 200, **set_cookie), "/gone": answer({}, 404, **set_cookie),
                   "/broken": answer(BROKEN.encode(), 200, **set_cookie), "/list": answer([COOKIE], 200, **set_cookie),
                   "/file": answer({}, 302, Location=f"file:///{COOKIE}", **set_cookie),
                   "/away": answer({}, 302, Location=f"http://127.0.0.1:{closed_port()}/?{COOKIE}", **set_cookie)}
        with Server(answers) as server:
            for path in answers:
                for command in ("load", "show"):
                    self.assert_tells_nothing(command, self.url(server, path))
            self.assertTrue(any(ACCOUNT in headers.get("Cookie", "") for _, headers in server.requests))

    def test_urls_and_files_that_lead_nowhere(self):
        for name in (f"http://{USER}:{USER}@127.0.0.1:{closed_port()}/?{QUERY}#{FRAGMENT}",
                     f"http://{USER}@/{{}}?{QUERY}", f"HTTP://{USER}:{USER}@[::1?{QUERY}",
                     f"ftp://{USER}:{USER}@127.0.0.1/?{QUERY}", f"https://{USER}:{USER}@127.0.0.1:{closed_port()}"):
            self.assert_tells_nothing("load", name)

    def test_arguments_that_are_wrong(self):
        self.assert_tells_nothing("identity", "set", "kovva", ACCOUNT)
        self.assert_tells_nothing("identity", "set", "kova", ACCOUNT, TOKEN)
        self.assert_tells_nothing("identity", "set", f"--token={TOKEN}")
        self.assert_tells_nothing("cookie", "parse", "--url", f"https://{USER}@/?{QUERY}")
        self.assert_tells_nothing("cookie", "parse", "--url", "https://example.com/", "--for",
                                  "https://other.com/", given=f"a={COOKIE}")
        self.assert_tells_nothing("cookie", "sync", "--url", "https://example.com/", given=f"KOVA={COOKIE}; Domain=com")

    def test_requests_that_fail_on_the_way(self):
        url = f"http://{USER}:{USER}@127.0.0.1:{closed_port()}/?{QUERY}#{FRAGMENT}"
        words = ["request", "--send", "--url", url, "--header", f"Authorization={TOKEN}"]
        self.assert_fails_and_tells_nothing(1, *words)
        self.assert_fails_and_tells_nothing(1, *words, "--as", "Ads")
        self.assert_fails_and_tells_nothing(1, *words, "--method", "POST", "--header", JSON, "--body", "-",
                                            given=f'{{"a": "{TOKEN}"}}')

    def test_requests_that_are_refused(self):
        set_cookie = {"Set-Cookie": f"session={COOKIE}"}
        answers = {"/gone": answer([TOKEN], 404, **set_cookie), "/list": answer([TOKEN], 200, **set_cookie)}
        with Server(answers) as server:
            for path in answers:
                url = self.url(server, path)
                for run in self.assert_errors_tell_nothing("request", "--send", "--url", url):
                    self.assertEqual((run.status, bool(run.errors)), (1, True) if path == "/gone" else (0, False))
                    self.assertIn(COOKIE, run.output)
                self.assert_fails_and_tells_nothing(1, "request", "--send", "--url", url, "--as", "Ads")
            self.assertTrue(all(headers["KOVA"] == ACCOUNT for _, headers in server.requests))

    def test_requests_that_cannot_be_sent(self):
        self.done("identity", "set", "kova", ACCOUNT + "\r\nX: " + ACCOUNT)
        url = f"http://{USER}:{USER}@127.0.0.1:{closed_port()}/?{QUERY}#{FRAGMENT}"
        for form in ("--send", "--curl"):
            run = self.assert_fails_and_tells_nothing(1, "request", "--url", url, form)
            self.assertEqual(run.record["kind"], "invalidRequest")
            self.assertIn("KOVA", run.record["message"])
        self.done("identity", "set", "kova", ACCOUNT)
        for form in ("--send", "--curl"):
            self.assert_fails_and_tells_nothing(1, "request", form, "--url", f"http://{USER}:{USER}@h/{{id}}?{QUERY}")
        for words in (["--header", f"X={TOKEN}\r\nY: {TOKEN}"], ["--header", f"Host={TOKEN}"],
                      ["--method", "TRACE", "--header", JSON, "--body", "-"]):
            for form in ("--send", "--curl"):
                self.assert_fails_and_tells_nothing(1, "request", "--url", url, form, *words,
                                                    given=f'{{"a": "{TOKEN}"}}')

    def test_requests_that_cannot_be_built(self):
        source = self.file("c.json", {"webservices": {"one": {"url": {"value": f"http://{USER}@h/?{QUERY}"}}}})
        url = f"http://{USER}:{USER}@127.0.0.1:{closed_port()}/?{QUERY}#{FRAGMENT}"
        self.assert_fails_and_tells_nothing(1, "request", url, "--from", source)
        self.assert_fails_and_tells_nothing(1, "request", "two", "--from", source)
        self.assert_fails_and_tells_nothing(1, "request", "two", "--from", url)
        for body in (f'{{"a": {TOKEN}', f'["{TOKEN}"]', f'"{TOKEN}"', TOKEN):
            self.assert_fails_and_tells_nothing(1, "request", "--url", url, "--body", "-", given=body)
        for words in ([url, "--url", url], ["--url", url, "--header", TOKEN], ["--url", url, "--query", QUERY],
                      ["--url", url, "--map", QUERY], ["--url", url, "--method", TOKEN],
                      ["--url", url, "--send", "--as", TOKEN], ["--url", url, f"--token={TOKEN}"]):
            self.assert_fails_and_tells_nothing(2, "request", *words)

    def test_requests_that_draw_warnings(self):
        url = f"http://{USER}:{USER}@h/{{id}}?{QUERY}#{FRAGMENT}"
        self.assert_warns_and_tells_nothing("request", "--url", url)
        self.assert_warns_and_tells_nothing("request", "--url", url, "--query", f"key={QUERY}")
        self.assert_warns_and_tells_nothing("request", "--url", "http://h/", "--header", f"X={TOKEN}", "--header",
                                            f"x={TOKEN}")
        self.assert_warns_and_tells_nothing("request", "--url", "http://h/", "--header", f"kova={TOKEN}")
        self.assert_warns_and_tells_nothing("request", "--url", "http://h/", "--method", "POST", "--header",
                                            f"Content-Type={TOKEN}", "--body", "-", given=f'{{"a": "{TOKEN}"}}')

    def test_files_that_hold_them_in_a_wrong_place(self):
        service = {"name": "n", "url": "u", "method": "GET", "Accept": "application/json",
                   "Content-Type": "application/json"}
        good = self.file("good.json", service)
        self.done("equal", "WebService", good, good, "--form", "archived")
        texts = [TOKEN, f'["{TOKEN}"]', f'"{TOKEN}"', f'{{"name": "{TOKEN}"', f'{{"name": {TOKEN}}}',
                 f'{{"name": "{TOKEN}\n"}}', f'{{"name": "{TOKEN}" 1}}', f'{{"name": "{TOKEN}\\x"}}']
        texts += [json.dumps({**service, name: value}) for name, value in (("name", [TOKEN]), ("url", {"a": TOKEN}))]
        for text in texts:
            wrong = self.file("wrong.json", text)
            self.assert_fails_and_tells_nothing(1, "read", "WebService", wrong, "--form", "archived")
            self.assert_fails_and_tells_nothing(1, "read", "WebService", "--form", "archived", given=text)
            for pair in ([wrong, good], [good, wrong], [wrong, wrong]):
                self.assert_fails_and_tells_nothing(2, "equal", "WebService", *pair, "--form", "archived")
        for name in ("method", "Accept"):
            self.assert_tells_nothing("read", "WebService", "--form", "archived",
                                      given=json.dumps({**service, name: TOKEN}))
        self.assert_fails_and_tells_nothing(2, "read", TOKEN, good)
        self.assert_fails_and_tells_nothing(2, "equal", "WebService", good, good, TOKEN)

    def test_headers_of_a_source_that_does_not_load(self):
        url = f"http://{USER}:{USER}@127.0.0.1:{closed_port()}/?{QUERY}#{FRAGMENT}"
        self.assert_fails_and_tells_nothing(1, "headers", url)
        for text in (f'{{"version": "{TOKEN}"', f'["{TOKEN}"]', TOKEN):
            self.assert_fails_and_tells_nothing(1, "headers", "-", given=text)
        self.assert_fails_and_tells_nothing(1, "headers", str(self.folder))
        self.assert_fails_and_tells_nothing(2, "headers", url, TOKEN)

    def test_small_commands_with_wrong_arguments(self):
        url = f"http://{USER}:{USER}@h/?{QUERY}#{FRAGMENT}"
        for words in (["encode", TOKEN], ["encode", f"a={TOKEN}", TOKEN], ["encode", f"--token={TOKEN}"],
                      ["append"], ["append", url], ["append", url, QUERY, TOKEN], ["append", url, f"--token={TOKEN}"],
                      ["completion"], ["completion", TOKEN], ["completion", "bash", TOKEN], [TOKEN], [url]):
            self.assert_fails_and_tells_nothing(2, *words)
        for shell in ("bash", "zsh", "fish"):
            self.assertEqual(self.assert_tells_nothing("completion", shell).status, 0)

    def test_they_appear_where_they_are_asked_for(self):
        request = self.done("request", "--url", f"http://{USER}@h/?{QUERY}").output
        self.assertTrue(all(secret in request for secret in (ACCOUNT, USER, QUERY)))
        self.assertIn(ACCOUNT, self.done("identity", "--reveal").output)
        self.assertIn(TOKEN, self.done("identity", "bind").output)
        self.assertIn(ACCOUNT, self.done("headers").output)
        self.assertIn(ACCOUNT, self.done("cookie", "show").output)

    def test_the_token_is_printed_by_two_commands_that_are_told_to(self):
        document = self.file("c.json", {"webservices": {"one": {"url": {"value": "http://h/"}, "method": "get"}}})
        url = ["--url", "http://127.0.0.1/"]
        with Server({"/p": answer({"a": 1})}) as server:
            for words in (["identity"], ["headers"], ["headers", document], ["user-agent"], ["load", document],
                          ["show", document], ["load", server.url("/p")], ["show", server.url("/p")],
                          ["request", "one", "--from", document], ["request", *url], ["request", *url, "--curl"],
                          ["request", "--url", server.url("/p"), "--send"], ["cookie", "show"],
                          ["cookie", "parse", *url], ["identity", "watch"], ["identity", "new-parent"], ["brand"]):
                run = self.quorin(*words)
                self.assertEqual(run.status, 0, run.errors)
                self.assertNotIn(TOKEN, run.output + run.errors, words)
            self.assertNotIn(TOKEN, str(server.messages))
        for words in (["identity", "--reveal"], ["identity", "bind"]):
            self.assertIn(TOKEN, self.done(*words).output)
