"""Instructions a command executes, counted by callgrind: the same on every run, however
busy the machine is. The program's launcher executes its command line in its place, so
the count follows the exec: what ran before it and what ran after, added up."""
import os
import subprocess
import tempfile


def instructions(command, stdin_text=None, env=None, check=False):
    """The instructions of one run of command, and what it printed."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.%p")
        result = subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes",
                                 "--dump-before=execv", f"--callgrind-out-file={out}", *command],
                                input=stdin_text, env=env, check=check, capture_output=True,
                                text=True, cwd=tmp)
        total = 0
        for name in os.listdir(tmp):
            with open(os.path.join(tmp, name)) as f:
                total += next((int(line.split()[1]) for line in f
                               if line.startswith("summary:")), 0)
        if not total:
            raise RuntimeError(f"callgrind gave no total for {command[0]}: {result.stderr[-400:]}")
        return total, result.stdout
