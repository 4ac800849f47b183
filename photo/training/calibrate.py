#!/usr/bin/python3
"""Fits the ranking's weights on the calibration resistors and writes band-reader.cal.

    /usr/bin/python3 calibrate.py PHOTOS BUILD [--report SET]

Runs BUILD/photo-evidence on the photos of the resistors in calibration.txt, then finds
the weights under which the right readings are likeliest (a conditional logit with a
"none of these" choice), so that the probabilities the program gives are calibrated on
resistors the network never learned from. --report SET prints top-1 and top-3 on the
photos of SET (calibration or training) with the weights fitted; never the held-out.
"""
import csv, json, math, os, subprocess, sys
import torch

HERE = os.path.dirname(os.path.abspath(__file__))
FEATURES = ['ColourEvidence', 'InE24', 'InE96Only', 'ToleranceGap', 'BodyAgrees',
            'UsualTolerance', 'FirstDigitBlack', 'UsualMultiplier', 'BandLeftOut', 'BodyCount',
            'LeftOutStrength', 'EndRoom', 'UsualValue']
CLASSES = 'black blue brown gold green grey orange violet red silver white yellow'


def listed(name):
    with open(os.path.join(HERE, name)) as f:
        return {l.strip() for l in f if l.strip() and not l.startswith('#')}


def labels(photos):
    with open(os.path.join(photos, 'labels.csv')) as f:
        return {r['file']: r for r in csv.DictReader(f)}


def evidence(build, files):
    run = subprocess.run([os.path.join(build, 'photo-evidence')], input='\n'.join(files) + '\n',
                         capture_output=True, text=True, check=True)
    return [json.loads(l) for l in run.stdout.splitlines()]


def right(reading, label):
    return (abs(reading['ohms'] - float(label['ohms'])) <= 1e-6 * float(label['ohms'])
            and abs(reading['tolerance'] - float(label['tolerance'])) < 1e-9)


def photos_of(photos, resistors):
    return sorted(f for f in labels(photos) if f.rsplit('-', 1)[0] in resistors)


def fit(seen, table):
    torch.manual_seed(47)
    cases = []
    for s in seen:
        rs = s.get('readings') or []
        label = table[os.path.basename(s['file'])]
        if not rs:
            cases.append((torch.zeros(0, len(FEATURES)), torch.zeros(0, dtype=torch.bool)))
            continue
        f = torch.tensor([r['features'] for r in rs], dtype=torch.float64)
        ok = torch.tensor([right(r, label) for r in rs])
        cases.append((f, ok))
    w = torch.tensor([1.0, 2, 1, 0.5, 2, 1.5, -2, 1, -3, 3, -1, 2, 1], dtype=torch.float64, requires_grad=True)
    none = torch.tensor(-2.0, dtype=torch.float64, requires_grad=True)
    opt = torch.optim.LBFGS([w, none], max_iter=500, line_search_fn='strong_wolfe')

    def loss():
        opt.zero_grad()
        total = 0.01 * (w[1:] ** 2).sum()  # a little pull towards no weight
        for f, ok in cases:
            if len(f) == 0:
                continue
            s = f @ w
            everything = torch.logsumexp(torch.cat([s, none.reshape(1)]), 0)
            good = torch.logsumexp(s[ok], 0) if ok.any() else none
            total = total - (good - everything)
        total = total / len(cases)
        total.backward()
        return total

    opt.step(loss)
    return w.detach().tolist(), float(none)


def report(seen, table, w, none):
    top1 = top3 = n = sure = sure_right = 0
    for s in seen:
        n += 1
        rs = s.get('readings') or []
        label = table[os.path.basename(s['file'])]
        scored = sorted(rs, key=lambda r: -sum(a * b for a, b in zip(r['features'], w)))
        if scored:
            scores = [sum(a * b for a, b in zip(r['features'], w)) for r in scored]
            top = max(scores + [none])
            total = sum(math.exp(x - top) for x in scores) + math.exp(none - top)
            p = math.exp(scores[0] - top) / total
            top1 += right(scored[0], label)
            top3 += any(right(r, label) for r in scored[:3])
            if p >= 0.9:
                sure += 1
                sure_right += right(scored[0], label)
    print(f'{n} photos: top-1 {top1 / n:.3f}, top-3 {top3 / n:.3f}, '
          f'sure (>= 0.9) {sure / n:.3f} of which right {sure_right / max(sure, 1):.3f}')


def main():
    photos, build = sys.argv[1], sys.argv[2]
    table = labels(photos)
    calibration = photos_of(photos, listed('calibration.txt'))
    seen = evidence(build, [os.path.join(photos, 'dev', f) for f in calibration])
    w, none = fit(seen, table)
    if '--report' in sys.argv:
        which = sys.argv[sys.argv.index('--report') + 1]
        if which == 'calibration':
            report(seen, table, w, none)
        else:
            held = listed('held-out.txt') | listed('calibration.txt')
            rest = photos_of(photos, {f.rsplit('-', 1)[0] for f in table} - held)
            report(evidence(build, [os.path.join(photos, 'dev', f) for f in rest]), table, w, none)
    out = os.path.join(HERE, '..', 'model', 'band-reader.cal')
    with open(out, 'w') as f:
        f.write('# The photo reader\'s calibration, written by photo/training/calibrate.py from\n'
                '# the photos of the resistors in calibration.txt: the network\'s colour classes\n'
                '# and the ranking\'s weights.\n')
        f.write(f'classes {CLASSES}\n')
        for name, value in zip(FEATURES, w):
            f.write(f'weight {name} {value:.6f}\n')
        f.write(f'weight none {none:.6f}\n')
    print('weights', dict(zip(FEATURES, [round(x, 3) for x in w])), 'none', round(none, 3))


if __name__ == '__main__':
    main()
