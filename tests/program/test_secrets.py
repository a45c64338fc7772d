"""Secrets appear where they are asked for and nowhere else."""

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


class Secrets(ProgramTest):
    def setUp(self):
        super().setUp()
        self.done("cookie", "sync", "--url", "http://127.0.0.1/", given=f"KOVA={COOKIE}")
        self.done("identity", "set", "kova", ACCOUNT)
        self.done("identity", "set", "profileJWT", TOKEN)

    def assert_tells_nothing(self, *words, **options):
        for form in ("text", "json"):
            run = self.quorin(*words, "--errors", form, **options)
            for secret in PLANTED:
                self.assertNotIn(secret, run.output + run.errors, words)
        return run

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

    def test_they_appear_where_they_are_asked_for(self):
        self.assertIn(ACCOUNT, self.done("identity", "--reveal").output)
        self.assertIn(TOKEN, self.done("identity", "bind").output)
        self.assertIn(ACCOUNT, self.done("headers").output)
        self.assertIn(ACCOUNT, self.done("cookie", "show").output)
